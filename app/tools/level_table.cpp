/*
 * Splits tabbed lines into rows, measures the widest entry of each column over the header and all
 * rows, then writes the rows out padded to those widths.
 */
#include "app/tools/level_table.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

namespace fo::tools {

namespace {

using Row = std::vector<std::string>;

Row splitTabs(const std::string& line) {
    Row fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    return fields;
}

}  // namespace

std::string alignedColumns(const std::string& tabbed, const std::string& header) {
    std::vector<Row> rows{splitTabs(header)};
    std::istringstream in(tabbed);
    for (std::string line; std::getline(in, line);) rows.push_back(splitTabs(line));
    std::vector<std::size_t> widths;
    for (const Row& r : rows) {
        // Rows may differ in length; the list of widths grows to the longest and never shrinks.
        widths.resize(std::max(widths.size(), r.size()), 0);
        for (std::size_t c = 0; c < r.size(); ++c) widths[c] = std::max(widths[c], r[c].size());
    }
    std::string out;
    for (const Row& r : rows) {
        std::string line;
        for (std::size_t c = 0; c < r.size(); ++c) {
            line += r[c];
            // A row's last field gets no padding. An entry of 4 in a column of 7 is followed by 7
            // - 4 + 2 = 5 spaces.
            if (c + 1 < r.size()) line += std::string(widths[c] - r[c].size() + 2, ' ');
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace fo::tools
