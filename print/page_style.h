// The style of the printable pages, inline in every document.
//
// A4 landscape, one month per page.  Black ink on white with one dark red
// and a pale gold that both print as clear greys: every mark is also drawn
// as text, a ring or a bar, so a black-and-white copy loses nothing.  Sizes
// are in points and millimetres, for paper; the western day number is set
// large enough to read across a room.
#pragma once

#include <string_view>

namespace print {

inline constexpr std::string_view page_style = R"css(@page { size: A4 landscape; margin: 9mm 10mm; }
* { box-sizing: border-box; }
html { color: #1b1b1b; background: #fff; font-family: "DejaVu Sans", "Noto Sans", "Liberation Sans", Arial, Helvetica, sans-serif; font-size: 9pt; -webkit-print-color-adjust: exact; print-color-adjust: exact; }
body { margin: 0; }
section.month { width: 277mm; height: 191mm; display: flex; flex-direction: column; overflow: hidden; break-after: page; page-break-after: always; break-inside: avoid; }
section.month:last-of-type { break-after: auto; page-break-after: auto; }
header { display: flex; justify-content: space-between; align-items: flex-end; border-bottom: 0.7mm solid #7a1c1c; padding-bottom: 1.5mm; margin-bottom: 1.5mm; }
h1 { margin: 0; font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 34pt; line-height: 1; font-weight: bold; letter-spacing: 0.01em; }
h1 .year { font-weight: normal; color: #7a1c1c; }
p.tibetan { margin: 0; text-align: right; font-size: 12pt; line-height: 1.35; }
p.tibetan .tradition { font-size: 9pt; font-style: italic; color: #444; }
table.weeks { flex: 1 1 auto; width: 100%; border-collapse: collapse; table-layout: fixed; }
th { text-align: left; font-size: 9.5pt; font-weight: bold; padding: 1mm 1.6mm; border-bottom: 0.5mm solid #1b1b1b; white-space: nowrap; overflow: hidden; }
th .tib { font-weight: normal; font-style: italic; color: #444; }
td { border: 0.3mm solid #6b6b6b; vertical-align: top; padding: 1.2mm 1.6mm; overflow: hidden; }
table.w4 td { height: 38mm; }
table.w5 td { height: 30.5mm; }
table.w6 td { height: 25.5mm; }
td.filler { background: #f2f2f2; color: #a0a0a0; }
td.filler .civil { font-size: 16pt; }
.figures { display: flex; justify-content: space-between; align-items: flex-start; }
.civil { font-family: "DejaVu Serif", "Noto Serif", Georgia, "Times New Roman", serif; font-size: 26pt; font-weight: bold; line-height: 1; }
.moon { display: flex; align-items: center; gap: 1mm; }
.lunar { display: inline-block; min-width: 9.5mm; height: 9.5mm; padding: 0 1mm; border: 0.35mm solid #1b1b1b; border-radius: 4.75mm; text-align: center; font-size: 13pt; line-height: 8.8mm; font-weight: bold; }
.lunar.doubled { border: 1.1mm double #1b1b1b; line-height: 7.3mm; }
.twice { font-size: 9pt; font-weight: bold; }
.within { text-align: right; margin-top: 0.6mm; }
.omitted { display: inline-block; border: 0.35mm dashed #1b1b1b; padding: 0.3mm 1mm; font-size: 8pt; white-space: nowrap; }
ul.labels { list-style: none; margin: 1mm 0 0; padding: 0; font-size: 8.5pt; line-height: 1.25; }
ul.labels li { margin-top: 0.6mm; }
li.today-label { display: inline-block; padding: 0.2mm 1.2mm; background: #1b1b1b; color: #fff; font-weight: bold; letter-spacing: 0.08em; text-transform: uppercase; }
li.new-year { padding: 0.4mm 1mm; border: 0.4mm solid #7a1c1c; background: #f3e3b3; color: #5e1010; font-weight: bold; font-size: 9pt; }
li.new-year .year-name { display: block; font-weight: normal; font-style: italic; }
.nowrap { white-space: nowrap; }
li.begins { font-weight: bold; }
li.begins .month-name { font-weight: normal; font-style: italic; }
li.festival { color: #7a1c1c; font-style: italic; }
li.observance::before { content: "\2022\00a0"; }
td.month-start { border-left: 1.6mm solid #7a1c1c; }
td.losar { background: #fbf4dd; }
td.today { outline: 1mm solid #1b1b1b; outline-offset: -1mm; }
footer.legend { display: flex; flex-wrap: wrap; align-items: center; gap: 1mm 6mm; margin-top: 1.8mm; font-size: 8.5pt; }
footer.legend .key { display: inline-flex; align-items: center; gap: 1mm; }
footer.legend .civil { font-size: 14pt; }
footer.legend .lunar { min-width: 7mm; height: 7mm; line-height: 6.3mm; font-size: 10pt; }
footer.legend .lunar.doubled { line-height: 4.8mm; }
footer.legend .bar { border-left: 1.6mm solid #7a1c1c; padding-left: 1.2mm; font-weight: bold; }
@media screen {
  html { background: #d9d9d9; }
  section.month { margin: 8mm auto; padding: 0; background: #fff; box-shadow: 0 0 0 8mm #fff, 0 0 0 8.3mm #aaa; }
}
)css";

}  // namespace print
