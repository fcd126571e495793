// SPDX-License-Identifier: MIT
// The style of the printable pages, inline in every document.
//
// A4 landscape, one month per page.  Black ink on white with one dark red
// and a pale gold that both print as clear greys: every mark is also drawn
// as text, a ring or a bar, so a black-and-white copy loses nothing.  Sizes
// are in points and millimetres, for paper; the western day number is set
// large enough to read across a room.  The page itself has no margin: its
// margins are each page's own padding, so that a browser finds no room for
// its header and footer (date, address, page number) over the heading.
#pragma once

#include <string_view>

namespace print {

inline constexpr std::string_view page_style = R"css(@page { size: A4 landscape; margin: 0; }
* { box-sizing: border-box; }
html { color: #1b1b1b; background: #fff; font-family: "DejaVu Sans", "Noto Sans", "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 9pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; }
p { margin: 0; }
section.month { width: 297mm; height: 210mm; padding: 9mm 10mm; display: flex; flex-direction: column; overflow: hidden; break-after: page; page-break-after: always; break-inside: avoid; }
section.month:last-of-type { break-after: auto; page-break-after: auto; }
header { flex: none; display: flex; justify-content: space-between; align-items: flex-end; gap: 8mm; border-bottom: 0.7mm solid #7a1c1c; padding-bottom: 1.5mm; margin-bottom: 1mm; }
h1 { margin: 0; font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 32pt; line-height: 1; font-weight: bold; white-space: nowrap; }
h1 .year { font-weight: normal; color: #7a1c1c; }
p.tibetan { text-align: right; font-size: 12pt; line-height: 1.35; }
p.tibetan .tradition { font-size: 9pt; font-style: italic; color: #444; }
.weeks { flex: 1 1 0; min-height: 0; display: grid; grid-template-columns: repeat(7, minmax(0, 1fr)); }
.weeks.w4 { grid-template-rows: auto repeat(4, 1fr); }
.weeks.w5 { grid-template-rows: auto repeat(5, 1fr); }
.weeks.w6 { grid-template-rows: auto repeat(6, 1fr); }
.weekday { padding: 1mm 1.6mm; border-bottom: 0.5mm solid #1b1b1b; font-size: 9.5pt; font-weight: bold; white-space: nowrap; overflow: hidden; }
.weekday .short { display: none; }
.weekday .tib { font-weight: normal; font-style: italic; color: #444; }
.bo { font-family: "Noto Serif Tibetan", "Tibetan Machine Uni", "Jomolhari", "Microsoft Himalaya", "Kailasa", serif; font-style: normal; font-weight: normal; font-size: 1.45em; line-height: 1.35; }
.weekday .tib.bo { display: block; font-style: normal; font-size: 13pt; line-height: 1.3; color: #1b1b1b; }
p.tibetan .bo { display: inline-block; font-size: 17pt; line-height: 1.65; }
.lunar.bo { font-size: 17pt; font-weight: normal; line-height: 8.8mm; }
ul.labels .bo { font-size: 11pt; line-height: 1.5; }
li.new-year .bo, li.begins .bo { font-weight: normal; }
.omitted.bo { font-size: 11pt; margin-left: 1mm; }
.weeks.w6 .civil { font-size: 22pt; }
.weeks.w6 ul.labels .bo { font-size: 10.5pt; line-height: 1.4; }
.weeks.w6 ul.labels { line-height: 1.12; }
.cell { position: relative; min-width: 0; padding: 1.2mm 1.6mm; border-right: 0.3mm solid #6b6b6b; border-bottom: 0.3mm solid #6b6b6b; }
.cell:nth-child(7n+1) { border-left: 0.3mm solid #6b6b6b; }
.filler { background: #f2f2f2; color: #a0a0a0; }
.filler .civil { font-size: 16pt; }
.filler .lunar { min-width: 7mm; height: 7mm; line-height: 6.3mm; font-size: 9.5pt; border-color: #a0a0a0; font-weight: normal; }
.phase { font-size: 15pt; line-height: 1; }
section.opening { width: 297mm; height: 210mm; padding: 9mm 10mm; overflow: hidden; break-after: page; page-break-after: always; columns: 2; column-gap: 12mm; font-size: 10pt; }
section.opening h1 { column-span: all; margin-bottom: 2mm; }
section.opening h2 { font-family: "DejaVu Serif", "Noto Serif", Georgia, serif; font-size: 13pt; margin: 3mm 0 1.5mm; color: #7a1c1c; break-after: avoid; }
section.opening p.new-year { column-span: all; font-size: 13pt; margin-bottom: 2mm; }
section.opening table { border-collapse: collapse; width: 100%; }
section.opening td { padding: 0.5mm 1.5mm 0.5mm 0; vertical-align: top; border-bottom: 0.2mm solid #c8c8c8; }
section.opening td.when { white-space: nowrap; }
.figures { display: flex; align-items: flex-start; gap: 1.5mm; }
.civil { font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 26pt; font-weight: bold; line-height: 1; }
.moon { margin-left: auto; display: flex; align-items: center; gap: 1mm; }
.lunar { display: inline-block; min-width: 9.5mm; height: 9.5mm; padding: 0 1mm; border: 0.35mm solid #1b1b1b; border-radius: 4.75mm; text-align: center; font-size: 13pt; line-height: 8.8mm; font-weight: bold; }
.lunar.doubled { border: 1.1mm double #1b1b1b; line-height: 7.3mm; }
.twice { font-size: 9pt; font-weight: bold; }
.today-tag { position: absolute; right: 1.4mm; bottom: 1.4mm; padding: 0.3mm 1.2mm; background: #1b1b1b; color: #fff; font-size: 8pt; font-weight: bold; letter-spacing: 0.08em; text-transform: uppercase; }
.within { text-align: right; margin-top: 0.6mm; }
.omitted { display: inline-block; border: 0.35mm dashed #1b1b1b; padding: 0.2mm 1mm; font-size: 8pt; white-space: nowrap; }
ul.labels { list-style: none; margin: 0.8mm 0 0; padding: 0; font-size: 8.5pt; line-height: 1.22; }
ul.labels li { margin-top: 0.5mm; }
li.new-year { display: inline-block; padding: 0.3mm 1.2mm; border: 0.4mm solid #7a1c1c; background: #f3e3b3; color: #5e1010; font-weight: bold; font-size: 9pt; }
li.begins { font-weight: bold; }
li.begins .month-name { font-weight: normal; font-style: italic; }
li.festival { color: #7a1c1c; font-style: italic; }
li.observance::before { content: "\2022\00a0"; }
.month-start { padding-left: 3mm; }
.month-start::before, .legend .bar::before { content: ""; position: absolute; left: 0; top: 0; bottom: 0; width: 1.6mm; background: #7a1c1c; }
.losar { background: #fbf4dd; }
.today { outline: 1mm solid #1b1b1b; outline-offset: -1mm; padding-bottom: 6mm; }
footer.legend { flex: none; display: flex; flex-wrap: wrap; align-items: center; gap: 1mm 4.5mm; margin-top: 1.5mm; font-size: 8pt; }
.legend .key { display: inline-flex; align-items: center; gap: 1mm; }
.legend .civil { font-size: 14pt; }
.legend .lunar.bo { font-size: 12pt; }
.legend .lunar { min-width: 6.5mm; height: 6.5mm; line-height: 5.8mm; font-size: 9.5pt; border-radius: 3.25mm; }
.legend .lunar.doubled { line-height: 4.3mm; }
.legend .bar { position: relative; padding-left: 2.6mm; font-weight: bold; }
@media screen {
  html { background: #d9d9d9; }
  section.month { margin: 10mm auto; outline: 8mm solid #fff; background: #fff; }
}
)css";

// The family name of a font the document carries (--embed-font), first
// in the stack of .bo when present.
inline constexpr std::string_view embedded_font_family = "Tibetan embedded";

// For US Letter paper, after page_style: the page and its sections (their
// padding, the margins, as on A4).
inline constexpr std::string_view letter_style =
    R"css(@page { size: letter landscape; margin: 0; }
section.month, section.opening { width: 279.4mm; height: 215.9mm; }
)css";

}  // namespace print
