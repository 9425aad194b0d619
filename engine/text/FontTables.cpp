/*
 * Checks the parts of a TrueType file that stb_truetype will read, so that its unchecked reads
 * stay inside the data. Check runs first and walks from the file header to the table directory,
 * then to the single tables, storing the offsets and counts that the other methods need. Faults in
 * required tables refuse the font, while faults in the kerning tables only clear a flag. Outlines
 * are checked one at a time, when GlyphUsable is first asked about a glyph, and the answer is
 * remembered. The font data is referenced, not copied, so it must outlive this object unchanged.
 */
#include "engine/text/FontTables.h"

#include <algorithm>

namespace engine {

namespace {
// Components of a composite glyph nest this deep at most; deeper (or a cycle) is refused.
constexpr int kMaxCompositeDepth = 8;

// A bounds-checked view of the file: every read says whether it was inside.
struct Bytes {
    const std::vector<unsigned char>& data;
    // Subtracts instead of adding, so a huge count cannot wrap round. With 100 bytes, at 90 and
    // count 20 compares 20 with 10 and fails.
    bool Has(std::uint64_t at, std::uint64_t count) const { return at <= data.size() && count <= data.size() - at; }
    // These readers do no check themselves: the caller must have proved the range first. Values
    // are big-endian, so the bytes 01 F4 read as 500.
    std::uint32_t U8(std::uint64_t at) const { return data[at]; }
    std::uint32_t U16(std::uint64_t at) const { return (std::uint32_t{data[at]} << 8) | data[at + 1]; }
    std::int32_t S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const { return (U16(at) << 16) | U16(at + 2); }
};

// Rounds down, so 5 gives 2. Zero also gives 0, which is why the caller refuses zero segments
// first.
int FloorLog2(std::uint32_t n) {
    int log = 0;
    while (n >>= 1) ++log;
    return log;
}
}  // namespace

// Usable only once Check has set faceOffset_ and numTables_ and proved the directory is inside the
// file. The first record with the tag wins, as in stb_truetype; a missing table comes back with
// present false.
FontTables::Table FontTables::Find(const char* tag) const {
    const Bytes b{*data_};
    for (int i = 0; i < numTables_; ++i) {
        const std::uint64_t record = static_cast<std::uint64_t>(faceOffset_) + 12 + 16 * static_cast<std::uint64_t>(i);
        if (std::equal(tag, tag + 4, data_->begin() + static_cast<std::ptrdiff_t>(record)))
            return {b.U32(record + 8), b.U32(record + 12), true};
    }
    return {};
}

// The results count only when this returns true: a refusal can leave some members set from the bad
// file.
bool FontTables::Check(const std::vector<unsigned char>& data, int faceIndex, std::string& error) {
    data_ = &data;
    const Bytes b{data};
    if (!b.Has(0, 12)) return error = "too short for a font", false;
    std::uint64_t offset = 0;
    if (std::equal(data.begin(), data.begin() + 4, "ttcf")) {
        // A collection lists its face offsets from byte 12, four bytes each, so face 2 is read at
        // byte 20. The negative test comes before the cast, which would turn -1 into a huge
        // number.
        const std::uint32_t faces = b.U32(8);
        if (faceIndex < 0 || static_cast<std::uint32_t>(faceIndex) >= faces || !b.Has(12, 4 * std::uint64_t{faces}))
            return error = "no face " + std::to_string(faceIndex) + " in the collection", false;
        offset = b.U32(12 + 4 * static_cast<std::uint64_t>(faceIndex));
    } else if (faceIndex != 0) {
        return error = "no face " + std::to_string(faceIndex) + " in a single font", false;
    }
    // The upper bound is there because the offset is kept as an int.
    if (!b.Has(offset, 12) || offset > 0x7fffffff) return error = "the face lies outside the file", false;
    faceOffset_ = static_cast<int>(offset);
    numTables_ = static_cast<int>(b.U16(offset + 4));
    if (!b.Has(offset + 12, 16 * static_cast<std::uint64_t>(numTables_)))
        return error = "the table directory is cut off", false;
    for (int i = 0; i < numTables_; ++i) {
        const std::uint64_t record = offset + 12 + 16 * static_cast<std::uint64_t>(i);
        // Every entry is checked, even for tables not used here. Later code then only has to
        // compare positions with a table's own length.
        if (!b.Has(b.U32(record + 8), b.U32(record + 12)))
            return error = "table '" +
                           std::string(data.begin() + static_cast<std::ptrdiff_t>(record),
                                       data.begin() + static_cast<std::ptrdiff_t>(record) + 4) +
                           "' lies outside the file",
                   false;
    }
    const Table head = Find("head"), hhea = Find("hhea"), hmtx = Find("hmtx"), maxp = Find("maxp"), cmap = Find("cmap");
    loca_ = Find("loca");
    glyf_ = Find("glyf");
    if (!glyf_.present || !loca_.present) return error = "no TrueType outlines (glyf and loca)", false;
    // The minimum lengths here and below cover the fixed fields read further down, such as the
    // location format at bytes 50 and 51 of 'head'.
    if (!head.present || head.length < 54) return error = "no usable 'head' table", false;
    if (!hhea.present || hhea.length < 36) return error = "no usable 'hhea' table", false;
    if (!maxp.present || maxp.length < 6) return error = "no usable 'maxp' table", false;
    if (!cmap.present || !hmtx.present) return error = "no 'cmap' or 'hmtx' table", false;
    // This becomes the divisor when a pixel size is turned into a scale, so zero must not get
    // through.
    const std::uint32_t unitsPerEm = b.U16(head.offset + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384) return error = "units per em out of range", false;
    locaFormat_ = static_cast<int>(b.U16(head.offset + 50));
    if (locaFormat_ > 1) return error = "unknown glyph location format", false;
    numGlyphs_ = static_cast<int>(b.U16(maxp.offset + 4));
    if (numGlyphs_ < 1) return error = "no glyphs", false;
    const std::uint32_t longMetrics = b.U16(hhea.offset + 34);
    // The first longMetrics glyphs take 4 bytes each and the rest 2. With 100 glyphs and 40 long
    // metrics the table needs 160 + 120 = 280 bytes.
    if (longMetrics < 1 || longMetrics > static_cast<std::uint32_t>(numGlyphs_) ||
        hmtx.length < 4 * longMetrics + 2 * (static_cast<std::uint32_t>(numGlyphs_) - longMetrics))
        return error = "the 'hmtx' table does not hold every glyph", false;
    // There is one entry more than there are glyphs, because a glyph ends where the next one
    // starts. 100 glyphs in the short format need 202 bytes.
    if (loca_.length < static_cast<std::uint64_t>(numGlyphs_ + 1) * (locaFormat_ ? 4 : 2))
        return error = "the 'loca' table does not hold every glyph", false;
    if (!CheckCmap(cmap, error)) return false;
    const Table kern = Find("kern"), gpos = Find("GPOS");
    // A missing or damaged kerning table is not an error; Check still succeeds and FontFace::Load
    // switches that table off.
    kernOk_ = kern.present && CheckKern(kern);
    gposOk_ = gpos.present && CheckGpos(gpos);
    // 0 means not checked yet, 1 usable and -1 refused; GlyphUsable fills these in.
    glyphState_.assign(static_cast<std::size_t>(numGlyphs_), 0);
    return true;
}

// The subtable stb_truetype picks (the last Unicode one listed), in the formats it reads.
bool FontTables::CheckCmap(const Table& cmap, std::string& error) const {
    const Bytes b{*data_};
    const std::uint64_t end = std::uint64_t{cmap.offset} + cmap.length;
    if (cmap.length < 4) return error = "the 'cmap' table is cut off", false;
    const std::uint32_t records = b.U16(cmap.offset + 2);
    if (4 + 8 * std::uint64_t{records} > cmap.length) return error = "the 'cmap' records are cut off", false;
    // Zero can stand for "none found", since a real subtable never starts at the beginning of the
    // file.
    std::uint64_t chosen = 0;
    for (std::uint32_t i = 0; i < records; ++i) {
        const std::uint64_t record = cmap.offset + 4 + 8 * std::uint64_t{i};
        const std::uint32_t platform = b.U16(record), encoding = b.U16(record + 2);
        // There is no break: a later match replaces an earlier one, so the subtable checked is the
        // one that will be read.
        if ((platform == 3 && (encoding == 1 || encoding == 10)) || platform == 0)
            chosen = cmap.offset + std::uint64_t{b.U32(record + 4)};
    }
    if (chosen == 0) return error = "no Unicode character map", false;
    if (chosen + 2 > end) return error = "the character map lies outside 'cmap'", false;
    const std::uint64_t room = end - chosen;
    const std::uint32_t format = b.U16(chosen);
    switch (format) {
        case 0:
            if (room < 6 || b.U16(chosen + 2) > room) return error = "the character map is cut off", false;
            return true;
        case 6:
            // A 10-byte header, then 2 bytes for each character counted at byte 8.
            if (room < 10 || 10 + 2 * std::uint64_t{b.U16(chosen + 8)} > room)
                return error = "the character map is cut off", false;
            return true;
        case 12:
        case 13:
            // A 16-byte header, then 12 bytes per group. The 64-bit sum keeps a huge group count
            // from wrapping to a small size.
            if (room < 16 || 16 + 12 * std::uint64_t{b.U32(chosen + 12)} > room)
                return error = "the character map is cut off", false;
            return true;
        case 4: {
            if (room < 14) return error = "the character map is cut off", false;
            const std::uint32_t segments = b.U16(chosen + 6) / 2;
            // A 14-byte header, 2 bytes of padding and four arrays of 2 bytes per segment; 3
            // segments need 40 bytes.
            if (segments == 0 || 16 + 8 * std::uint64_t{segments} > room)
                return error = "the character map is cut off", false;
            // The binary search reads where these header fields send it; they must agree.
            const std::uint32_t searchRange = 2u << FloorLog2(segments);
            if (b.U16(chosen + 8) != searchRange ||
                b.U16(chosen + 10) != static_cast<std::uint32_t>(FloorLog2(segments)) ||
                b.U16(chosen + 12) != 2 * segments - searchRange)
                return error = "the character map's search fields are wrong", false;
            for (std::uint32_t i = 0; i < segments; ++i) {
                const std::uint32_t last = b.U16(chosen + 14 + 2 * std::uint64_t{i});
                const std::uint32_t first = b.U16(chosen + 16 + 2 * std::uint64_t{segments} + 2 * i);
                const std::uint64_t rangeAt = chosen + 16 + 6 * std::uint64_t{segments} + 2 * i;
                const std::uint32_t rangeOffset = b.U16(rangeAt);
                // A non-zero offset counts from its own position in the file and leads to one
                // 2-byte glyph index per character. For characters 65 to 90 and offset 100, the
                // last index ends 152 bytes after rangeAt. With offset 0 no index array is read,
                // so there is nothing to bound.
                if (rangeOffset != 0 &&
                    (first > last || rangeAt + rangeOffset + 2 * std::uint64_t{last - first} + 2 > end))
                    return error = "the character map points outside 'cmap'", false;
            }
            return true;
        }
        default: return error = "character map format " + std::to_string(format) + " is not read", false;
    }
}

bool FontTables::CheckKern(const Table& kern) const {
    const Bytes b{*data_};
    if (kern.length < 18) return false;
    // The pairs start at byte 18 and take 6 bytes each, so 200 pairs need 1218 bytes. Only the
    // first subtable is looked at, as in stb_truetype.
    return 18 + 6 * std::uint64_t{b.U16(kern.offset + 10)} <= kern.length;
}

// Pair positioning lookups as stb_truetype reads them; offsets are relative to parts of GPOS.
bool FontTables::CheckGpos(const Table& gpos) const {
    const Bytes b{*data_};
    const std::uint64_t start = gpos.offset, end = start + gpos.length;
    // Uses 64-bit sums of values read from 16- and 32-bit fields, so the addition cannot wrap.
    auto inside = [&](std::uint64_t at, std::uint64_t count) { return at >= start && at + count <= end; };
    if (!inside(start, 10)) return false;
    if (b.U16(start) != 1 || b.U16(start + 2) != 0) return true;  // stb reads nothing more
    const std::uint64_t list = start + b.U16(start + 8);
    if (!inside(list, 2) || !inside(list + 2, 2 * std::uint64_t{b.U16(list)})) return false;
    for (std::uint32_t i = 0, lookups = b.U16(list); i < lookups; ++i) {
        const std::uint64_t lookup = list + b.U16(list + 2 + 2 * std::uint64_t{i});
        if (!inside(lookup, 6)) return false;
        const std::uint32_t subtables = b.U16(lookup + 4);
        if (!inside(lookup + 6, 2 * std::uint64_t{subtables})) return false;
        // Only pair positioning is read further. The test comes after the subtable list is
        // checked, so that list must be in bounds for every lookup type.
        if (b.U16(lookup) != 2) continue;
        for (std::uint32_t s = 0; s < subtables; ++s) {
            const std::uint64_t table = lookup + b.U16(lookup + 6 + 2 * std::uint64_t{s});
            if (!inside(table, 16)) return false;
            const std::uint64_t coverage = table + b.U16(table + 2);
            if (!inside(coverage, 4)) return false;
            // The largest coverage index a glyph can get.
            std::uint64_t maxIndex = 0;
            const std::uint32_t coverageFormat = b.U16(coverage), count = b.U16(coverage + 2);
            if (coverageFormat == 1) {
                if (!inside(coverage + 4, 2 * std::uint64_t{count})) return false;
                // One more than the last index, which is count - 1; the bound may be too large but
                // not too small.
                maxIndex = count;
            } else if (coverageFormat == 2) {
                if (!inside(coverage + 4, 6 * std::uint64_t{count})) return false;
                for (std::uint32_t r = 0; r < count; ++r) {
                    const std::uint64_t range = coverage + 4 + 6 * std::uint64_t{r};
                    // A range's last index is its start index plus its length. Glyphs 10 to 20
                    // starting at index 5 reach 15. The min keeps a reversed range from going
                    // below zero: it then adds nothing.
                    maxIndex = std::max<std::uint64_t>(maxIndex, std::uint64_t{b.U16(range + 4)} + b.U16(range + 2) -
                                                                     std::min(b.U16(range), b.U16(range + 2)));
                }
            } else {
                continue;  // stb skips the subtable
            }
            const std::uint32_t posFormat = b.U16(table), valueFormat1 = b.U16(table + 4),
                                valueFormat2 = b.U16(table + 6);
            // stb_truetype uses only pairs that adjust the first glyph's advance and nothing else,
            // so other value formats need no further check.
            if (valueFormat1 != 4 || valueFormat2 != 0) continue;
            if (posFormat == 1) {
                const std::uint32_t pairSets = b.U16(table + 8);
                // stb reads a pair set's offset and count before it compares the index with the count.
                if (!inside(table + 10, 2 * (maxIndex + 1))) return false;
                for (std::uint64_t k = 0; k <= maxIndex; ++k) {
                    const std::uint64_t set = table + b.U16(table + 10 + 2 * k);
                    if (!inside(set, 2)) return false;
                    // Each pair takes 4 bytes, the second glyph and its adjustment. Sets at or
                    // beyond the count have only their own 2-byte count read, which the line above
                    // covers.
                    if (k < pairSets && !inside(set + 2, 4 * std::uint64_t{b.U16(set)})) return false;
                }
            } else if (posFormat == 2) {
                // Both class tables, for the left and the right glyph, go through the same checks.
                for (std::uint64_t at : {table + b.U16(table + 8), table + b.U16(table + 10)}) {
                    if (!inside(at, 4)) return false;
                    const std::uint32_t classFormat = b.U16(at);
                    if (classFormat == 1 && (!inside(at, 6) || !inside(at + 6, 2 * std::uint64_t{b.U16(at + 4)})))
                        return false;
                    if (classFormat == 2 && !inside(at + 4, 6 * std::uint64_t{b.U16(at + 2)})) return false;
                }
                // The adjustments form a grid of left classes by right classes, 2 bytes each: 3 by
                // 4 classes need 24 bytes after the 16-byte header.
                if (!inside(table + 16, 2 * std::uint64_t{b.U16(table + 12)} * b.U16(table + 14))) return false;
            }
        }
    }
    return true;
}

bool FontTables::GlyphRange(int glyph, std::uint32_t& from, std::uint32_t& to) const {
    const Bytes b{*data_};
    if (glyph < 0 || glyph >= numGlyphs_) return false;
    const std::uint64_t at = loca_.offset + static_cast<std::uint64_t>(glyph) * (locaFormat_ ? 4 : 2);
    // The short format stores half the offset, so an entry of 60 means byte 120. The next entry
    // gives the end; Check made sure there is one even for the last glyph.
    from = locaFormat_ ? b.U32(at) : 2 * b.U16(at);
    to = locaFormat_ ? b.U32(at + 4) : 2 * b.U16(at + 2);
    // Equal values are valid and mean an empty glyph. On false, from and to may still hold the bad
    // values.
    return from <= to && to <= glyf_.length;
}

bool FontTables::GlyphUsable(int glyph) const {
    if (glyph < 0 || glyph >= numGlyphs_) return false;
    auto& state = glyphState_[static_cast<std::size_t>(glyph)];
    // Each glyph is checked once at depth 0 and both outcomes are kept. The const method writes
    // this cache, so sharing the object between threads needs a lock.
    if (state == 0) state = CheckGlyph(glyph, 0) ? 1 : -1;
    return state == 1;
}

bool FontTables::CheckGlyph(int glyph, int depth) const {
    const Bytes b{*data_};
    std::uint32_t from = 0, to = 0;
    // The depth test also ends cycles: a glyph that contains itself is refused on reaching depth
    // 9. GlyphRange refuses component numbers the font does not have.
    if (depth > kMaxCompositeDepth || !GlyphRange(glyph, from, to)) return false;
    if (from == to) return true;  // no outline (a space)
    if (to - from < 10) return false;
    const std::uint64_t start = glyf_.offset + std::uint64_t{from}, end = glyf_.offset + std::uint64_t{to};
    auto inside = [&](std::uint64_t at, std::uint64_t count) { return at + count <= end; };
    // A positive count means a simple outline, a negative one a composite, and zero a header with
    // nothing to draw.
    const std::int32_t contours = b.S16(start);
    std::uint64_t at = start + 10;
    if (contours > 0) {
        // The extra 2 bytes are the instruction length, read after the list of contour ends.
        if (!inside(at, 2 * std::uint64_t(contours) + 2)) return false;
        std::int64_t previous = -1, lastContourStart = 0;
        for (std::int32_t c = 0; c < contours; ++c) {
            const std::int64_t last = b.U16(at + 2 * std::uint64_t(c));
            // Each contour must end after the one before it. Ends of 3 and 7 mean 8 points, with
            // the last contour starting at point 4.
            if (last <= previous) return false;
            lastContourStart = previous + 1;
            previous = last;
        }
        const std::uint64_t points = static_cast<std::uint64_t>(previous) + 1;
        // A contour that starts off the curve makes stb_truetype look at the point after it: for a
        // last contour of one such point that is past its array.
        const bool loneLastPoint = static_cast<std::uint64_t>(lastContourStart) + 1 == points;
        at += 2 * std::uint64_t(contours);
        // The length may lead past the glyph's end; the first check in the flag loop catches that
        // before anything is read there.
        at += 2 + b.U16(at);  // instructions
        std::uint64_t xBytes = 0, yBytes = 0;
        for (std::uint64_t p = 0; p < points;) {
            if (!inside(at, 1)) return false;
            const std::uint32_t flags = b.U8(at++);
            std::uint64_t repeat = 1;
            // Bit 8 says the next byte holds how many more points share these flags.
            if (flags & 8) {
                if (!inside(at, 1)) return false;
                repeat += b.U8(at++);
            }
            // Cut to the points that are left, so the byte totals never count more points than the
            // outline has.
            repeat = std::min(repeat, points - p);
            if (loneLastPoint && p + repeat == points && !(flags & 1)) return false;
            // A short coordinate takes 1 byte, an unchanged one none and any other 2. Flags 10
            // with a repeat byte of 3 cover four points, adding 4 bytes for x and 8 for y.
            xBytes += repeat * ((flags & 2) ? 1 : (flags & 16) ? 0 : 2);
            yBytes += repeat * ((flags & 4) ? 1 : (flags & 32) ? 0 : 2);
            p += repeat;
        }
        // The coordinates follow the last flag, all x and then all y, so their total can only be
        // checked once every flag has been read.
        return inside(at, xBytes + yBytes);
    }
    if (contours < 0) {
        for (bool more = true; more;) {
            if (!inside(at, 4)) return false;
            const std::uint32_t flags = b.U16(at);
            const int component = static_cast<int>(b.U16(at + 2));
            at += 4;
            // Components placed by matching points are not read by stb_truetype (it asserts).
            if (!(flags & 2)) return false;
            // Skips the two placement values, stored as words or bytes, then the optional scale:
            // one value, two, or a full 2 by 2 matrix. A wrong size here would make the next
            // component start at the wrong byte.
            at += (flags & 1) ? 4 : 2;
            at += (flags & 8) ? 2 : (flags & 64) ? 4 : (flags & 128) ? 8 : 0;
            // Calls itself rather than GlyphUsable so that the depth carries over. One bad
            // component refuses the whole composite.
            if (!inside(at, 0) || !CheckGlyph(component, depth + 1)) return false;
            more = flags & 32;
        }
    }
    return true;
}

}  // namespace engine
