/*
 * Looks up a month and lunar day in a small fixed table and copies the matching text into the
 * shared cs.out_line, with a compile-time check on the length of the texts.
 */
#include "output/festivals.h"

#include <array>
#include <cstring>
#include <string>

#include "engine/state.h"

namespace {

struct Festival {
    int32_t month;  // 1..12
    int32_t day;    // 1..30
    const char* text;
};

constexpr std::array<Festival, 7> festivals = {{
    {1, 1, "From 1st to 15th, Demonstration of Miracles."},
    {3, 15, "Revelation of the Kalacakra Tantra."},
    {4, 8, "Birth of the Buddha."},
    {4, 15, "Enlightenment and Parinirvana of the Buddha."},
    {6, 4, "Turning of the Wheel of the Dharma."},
    {6, 15, "The Buddha's entry into the womb of his mother."},
    {9, 22, "Descent of the Buddha from the realm of the gods."},
}};

// Strictly below text_line_size, so that a text and the terminator festival_note copies with it
// take at most that many bytes.
constexpr bool texts_fit() {
    for (const Festival& f : festivals)
        if (std::char_traits<char>::length(f.text) >= text_line_size) return false;
    return true;
}
static_assert(texts_fit());

}  // namespace

int festival_note(int32_t m, int32_t d) {
    // Both numbers must match: (4, 8) finds an entry, (4, 9) none, nor does a negative month.
    for (const Festival& f : festivals) {
        if (f.month == m && f.day == d) {
            std::memcpy(cs.out_line, f.text, std::strlen(f.text) + 1);
            return 1;
        }
    }
    return 0;
}
