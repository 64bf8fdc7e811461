// Chaining loose pieces and segments into polylines, and removing duplicates.

#include "base/core/rk3DTools.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iostream>
#include <limits>

namespace rk3DTools {

namespace {

using Line = std::vector<gdfVertex>;

// Start value of the nearest-end search: the largest float.
constexpr double kNoDistance = static_cast<double>(std::numeric_limits<float>::max());

bool near(const gdfVertex& p, const gdfVertex& q, double tol)
{
    return p.equal(q, tol);
}

// The first position not yet used, or the count.
std::size_t firstFree(const std::vector<bool>& used)
{
    std::size_t i = 0;
    while (i < used.size() && used[i])
        ++i;
    return i;
}

// Removes the marked elements, keeping the order of the others.
template<typename T>
void removeMarked(std::vector<T>& values, const std::vector<bool>& marked)
{
    std::size_t kept = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!marked[i])
            values[kept++] = values[i];
    }
    values.resize(kept);
}

} // namespace

void addSortedSegments(
    std::vector<gdfVertex>& starts, std::vector<gdfVertex>& ends, const gdfVertex& a, const gdfVertex& b)
{
    if (a == b)
        return;
    if (b < a) {
        starts.push_back(a);
        ends.push_back(b);
    } else {
        starts.push_back(b);
        ends.push_back(a);
    }
}

bool fuseLines(const std::vector<Line>& pieces, std::vector<Line>& lines, double tol)
{
    if (pieces.size() < 2)
        return false;

    std::vector<bool> used(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        used[i] = pieces[i].empty();

    for (std::size_t k = firstFree(used); k < pieces.size(); k = firstFree(used)) {
        std::deque<gdfVertex> current(pieces[k].begin(), pieces[k].end());
        used[k] = true;

        for (std::size_t j = 0; j < pieces.size(); ++j) {
            if (used[j])
                continue;
            const Line& piece = pieces[j];
            const gdfVertex f = current.front();
            const gdfVertex b = current.back();
            const gdfVertex& s = piece.front();
            const gdfVertex& e = piece.back();
            if (near(s, f, tol)) {
                if (!near(e, f, tol)) {
                    if (f.distance2(s) < f.distance2(e))
                        current.insert(current.begin(), piece.rbegin(), piece.rend());
                    else
                        current.insert(current.begin(), piece.begin(), piece.end());
                }
            } else if (near(s, b, tol)) {
                if (!near(e, b, tol)) {
                    if (b.distance2(s) < b.distance2(e))
                        current.insert(current.end(), piece.begin(), piece.end());
                    else
                        current.insert(current.end(), piece.rbegin(), piece.rend());
                }
            } else if (near(e, f, tol)) {
                current.insert(current.begin(), piece.begin(), piece.end());
            } else if (near(e, b, tol)) {
                current.insert(current.end(), piece.rbegin(), piece.rend());
            } else {
                continue;
            }
            // Taken (or dropped): scan again from the start with the new ends.
            used[j] = true;
            j = std::size_t(-1);
        }
        lines.emplace_back(current.begin(), current.end());
    }
    return !lines.empty();
}

bool fuseLines(const std::vector<Line>& pieces, Line& line)
{
    if (pieces.empty())
        return false;
    line.insert(line.end(), pieces[0].begin(), pieces[0].end());

    std::vector<bool> used(pieces.size(), false);
    used[0] = true;
    for (std::size_t round = 1; round < pieces.size(); ++round) {
        // Without a first vertex there is no end to measure from: the first
        // free piece that has vertices starts the line as it is.
        if (line.empty()) {
            for (std::size_t i = 1; i < pieces.size(); ++i) {
                if (used[i])
                    continue;
                used[i] = true;
                if (!pieces[i].empty()) {
                    line = pieces[i];
                    break;
                }
            }
            continue;
        }

        const gdfVertex f = line.front();
        const gdfVertex b = line.back();
        double best = kNoDistance;
        std::size_t found = 0;
        bool atFront = false;
        bool nearestIsLast = false;
        auto consider = [&](std::size_t i, const gdfVertex& end, const gdfVertex& v, bool front, bool last) {
            const double d = end.distance2(v);
            if (d < best) {
                best = d;
                found = i;
                atFront = front;
                nearestIsLast = last;
            }
        };
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            if (used[i])
                continue;
            const Line& piece = pieces[i];
            if (piece.empty()) {
                used[i] = true;
                continue;
            }
            if (piece.size() == 1) {
                consider(i, f, piece.front(), true, false);
                consider(i, b, piece.front(), false, false);
            } else {
                consider(i, f, piece.front(), true, false);
                consider(i, b, piece.front(), false, false);
                consider(i, f, piece.back(), true, true);
                consider(i, b, piece.back(), false, true);
            }
        }
        if (found == 0)
            continue;

        used[found] = true;
        const Line& piece = pieces[found];
        if (piece.size() == 1) {
            if (atFront)
                line.insert(line.begin(), piece.front());
            else
                line.push_back(piece.front());
            continue;
        }
        if (atFront)
            std::reverse(line.begin(), line.end());
        if (nearestIsLast)
            line.insert(line.end(), piece.rbegin(), piece.rend());
        else
            line.insert(line.end(), piece.begin(), piece.end());
    }
    return !line.empty();
}

bool fuseSegments(const std::vector<gdfVertex>& starts, const std::vector<gdfVertex>& ends,
    std::vector<Line>& lines, double tol)
{
    if (starts.empty() || starts.size() != ends.size())
        return false;

    std::vector<bool> used(starts.size(), false);
    for (std::size_t i = firstFree(used); i < starts.size(); i = firstFree(used)) {
        std::deque<gdfVertex> current = {starts[i], ends[i]};
        used[i] = true;

        for (std::size_t j = 0; j < starts.size(); ++j) {
            if (used[j])
                continue;
            const gdfVertex f = current.front();
            const gdfVertex b = current.back();
            const gdfVertex& s = starts[j];
            const gdfVertex& e = ends[j];
            if (near(s, f, tol)) {
                if (!near(e, f, tol))
                    current.push_front(f.distance2(s) < f.distance2(e) ? e : s);
            } else if (near(s, b, tol)) {
                if (!near(e, b, tol))
                    current.push_back(b.distance2(s) < b.distance2(e) ? e : s);
            } else if (near(e, f, tol)) {
                current.push_front(s);
            } else if (near(e, b, tol)) {
                current.push_back(s);
            } else {
                continue;
            }
            used[j] = true;
            j = std::size_t(-1);
        }
        lines.emplace_back(current.begin(), current.end());
    }
    return !lines.empty();
}

bool fuseSegments(
    const std::vector<gdfVertex>& starts, const std::vector<gdfVertex>& ends, Line& line, double tol)
{
    std::vector<Line> chains;
    if (!fuseSegments(starts, ends, chains, tol))
        return false;
    if (chains.size() == 1) {
        line.insert(line.end(), chains[0].begin(), chains[0].end());
        return true;
    }
    return fuseLines(chains, line);
}

bool removeDuplicateAdjacentVertices(Line& line, double tol)
{
    if (line.size() < 2)
        return false;
    std::vector<bool> marked(line.size(), false);
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        marked[i + 1] = near(line[i + 1], line[i], tol);
    const std::size_t before = line.size();
    removeMarked(line, marked);
    return line.size() != before;
}

bool removeDuplicateVertices(Line& points, double tol)
{
    if (points.size() < 2)
        return false;
    std::vector<bool> marked(points.size(), false);
    for (std::size_t r = 0; r < points.size(); ++r) {
        if (marked[r])
            continue;
        for (std::size_t k = r + 1; k < points.size(); ++k) {
            if (!marked[k] && near(points[k], points[r], tol))
                marked[k] = true;
        }
    }
    const std::size_t before = points.size();
    removeMarked(points, marked);
    return points.size() != before;
}

bool removeDuplicateSegments(std::vector<gdfVertex>& starts, std::vector<gdfVertex>& ends, double tol)
{
    if (starts.empty() || starts.size() != ends.size())
        return false;
    const std::size_t n = starts.size();
    std::vector<bool> marked(n, false);
    for (std::size_t i = 0; i < n; ++i)
        marked[i] = near(starts[i], ends[i], tol);
    for (std::size_t j = 0; j < n; ++j) {
        if (marked[j])
            continue;
        for (std::size_t m = j + 1; m < n; ++m) {
            if (marked[m])
                continue;
            const bool same = near(starts[m], starts[j], tol) && near(ends[m], ends[j], tol);
            const bool reversed = near(starts[m], ends[j], tol) && near(ends[m], starts[j], tol);
            if (same || reversed)
                marked[m] = true;
        }
    }
    removeMarked(starts, marked);
    removeMarked(ends, marked);
    return starts.size() != n;
}

bool removeSingleReversedSegments(Line& line)
{
    if (line.size() < 3)
        return false;
    const bool up = line[1].y() - line[0].y() >= 0.0;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const double dy = line[i + 1].y() - line[i].y();
        if (up ? dy < 0.0 : dy > 0.0) {
            std::cerr << "rk3DTools reversed line" << std::endl;
            break;
        }
    }
    return false;
}

bool removeSingleReversedSegments(std::vector<Line>& lines)
{
    bool any = false;
    for (Line& line : lines)
        any = removeSingleReversedSegments(line) || any;
    return any;
}

} // namespace rk3DTools
