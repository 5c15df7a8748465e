#include "changes/Matching.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "changes/PlaceIndex.h"

namespace kestrove::changes {
namespace {

// An outline that shares this much of both together with another is the same place: a rename.
constexpr double kRenameLikeness = 0.8;
// Boxes less alike than this are not looked at closer for a rename.
constexpr double kBoxLikeness = 0.5;
// Of the outlines near one, this many most alike by their boxes are compared closer.
constexpr std::size_t kMostCompared = 8;
// A part of a split lies this much inside the whole, the parts together cover this much of it,
// and no two parts share more than this much of the smaller.
constexpr double kPartInside = 0.9;
constexpr double kPartsCover = 0.9;
constexpr double kPartsApart = 0.1;
// A part that kept the whole's name is smaller than this share of it: else the other parts
// are airspaces added inside it, not pieces of it.
constexpr double kShrunk = 0.9;
// Less area than this is a line or a point, compared by its centre and reach instead.
constexpr double kThinSquareMetres = 1.0;
constexpr double kSamePlaceMetres = 185.2;  // a tenth of a nautical mile

using Key = std::function<std::string(const MasterRead&, const MasterAirspace&)>;

// Pairs the k-th unpaired item of a key on the old side with the k-th of the new side, so that
// items of equal names pair in the order of the file.
template <typename KeyOf>
void pairInOrder(std::vector<std::size_t>& newOf, std::vector<std::size_t>& oldOf,
                 const KeyOf& oldKey, const KeyOf& newKey) {
    std::unordered_map<std::string, std::vector<std::size_t>> waiting;
    for (std::size_t n = 0; n < oldOf.size(); ++n)
        if (oldOf[n] == kNone) waiting[newKey(n)].push_back(n);
    std::unordered_map<std::string, std::size_t> taken;
    for (std::size_t o = 0; o < newOf.size(); ++o) {
        if (newOf[o] != kNone) continue;
        const std::string key = oldKey(o);
        auto at = waiting.find(key);
        if (at == waiting.end()) continue;
        std::size_t& next = taken[key];
        if (next == at->second.size()) continue;
        newOf[o] = at->second[next];
        oldOf[at->second[next++]] = o;
    }
}

// The choice with the most votes, the first of equals; kNone without a vote. It wins only
// with more than half of all there were to cast.
std::size_t majority(const std::unordered_map<std::size_t, std::size_t>& votes,
                     std::size_t voters) {
    std::size_t best = kNone, most = 0;
    for (const auto& [choice, count] : votes) {
        if (count > most || (count == most && choice < best)) {
            best = choice;
            most = count;
        }
    }
    return most * 2 > voters ? best : kNone;
}

std::string groupKey(const MasterAirspace& a) {
    return std::to_string(static_cast<int>(a.group)) + '\x1f' + a.name;
}

double boxLikeness(const Shape& a, const Shape& b) {
    const double width = std::min(a.east, b.east) - std::max(a.west, b.west);
    const double height = std::min(a.north, b.north) - std::max(a.south, b.south);
    if (width < 0 || height < 0) return 0;
    const double shared = width * height;
    const double together =
        (a.east - a.west) * (a.north - a.south) + (b.east - b.west) * (b.north - b.south) - shared;
    return together > 0 ? shared / together : 1;
}

// Half of a part's box within the whole's at least, before their outlines are compared.
bool mostlyInsideBox(const Shape& part, const Shape& whole) {
    const double width = std::min(part.east, whole.east) - std::max(part.west, whole.west);
    const double height = std::min(part.north, whole.north) - std::max(part.south, whole.south);
    const double box = (part.east - part.west) * (part.north - part.south);
    return width >= 0 && height >= 0 && width * height >= 0.5 * box;
}

class Matcher {
  public:
    Matcher(const MasterRead& old, const MasterRead& now, Matching& m)
        : old_(old), now_(now), m_(m) {
        m_.newOf.assign(old.airspaces.size(), kNone);
        m_.oldOf.assign(now.airspaces.size(), kNone);
        m_.splitOfOld.assign(old.airspaces.size(), kNone);
        m_.joinOfOld.assign(old.airspaces.size(), kNone);
        m_.splitOfNew.assign(now.airspaces.size(), kNone);
        m_.joinOfNew.assign(now.airspaces.size(), kNone);
        m_.newEntryOf.assign(old.entries.size(), kNone);
        m_.oldEntryOf.assign(now.entries.size(), kNone);
        m_.retitledAs.assign(old.headings.size(), kNone);
    }

    void byNames() {
        byKey([](const MasterRead& master, const MasterAirspace& a) {
            return master.headings[a.heading] + '\x1f' + groupKey(a);
        });
        byKey([](const MasterRead&, const MasterAirspace& a) { return groupKey(a); });
        byKey([](const MasterRead&, const MasterAirspace& a) { return a.name; });
    }

    // What is left over, readable, in the same group, and in the same place: renamed.
    void byShape() {
        PlaceIndex index;
        for (std::size_t n = 0; n < now_.airspaces.size(); ++n)
            if (freeNew(n)) index.add(n, now_.airspaces[n].shape);
        for (std::size_t o = 0; o < old_.airspaces.size(); ++o) {
            if (!freeOld(o)) continue;
            const MasterAirspace& before = old_.airspaces[o];
            const std::size_t found = mostAlike(before, index.near(before.shape));
            if (found == kNone) continue;
            pair(o, found);
            index.remove(found);
        }
    }

    void divisions() {
        divide(old_, now_, m_.newOf, m_.oldOf,
               {m_.splitOfOld, m_.splitOfNew, m_.joinOfOld, m_.joinOfNew}, m_.splits);
        divide(now_, old_, m_.oldOf, m_.newOf,
               {m_.joinOfNew, m_.joinOfOld, m_.splitOfNew, m_.splitOfOld}, m_.joins);
    }

    void entries() {
        entriesByName();
        entriesByRecords();
    }

    void retitles() {
        std::unordered_set<std::string> oldTexts(old_.headings.begin(), old_.headings.end());
        std::unordered_set<std::string> newTexts(now_.headings.begin(), now_.headings.end());
        std::vector<std::unordered_map<std::size_t, std::size_t>> went(old_.headings.size());
        std::vector<std::size_t> matched(old_.headings.size());
        for (std::size_t o = 0; o < old_.airspaces.size(); ++o) {
            const std::size_t n = m_.newOf[o];
            if (n == kNone) continue;
            const std::size_t from = old_.airspaces[o].heading;
            ++matched[from];
            if (!oldTexts.contains(now_.headings[now_.airspaces[n].heading]))
                ++went[from][now_.airspaces[n].heading];
        }
        for (std::size_t h = 1; h < old_.headings.size(); ++h)
            if (!newTexts.contains(old_.headings[h]))
                m_.retitledAs[h] = majority(went[h], matched[h]);
    }

  private:
    bool freeOld(std::size_t o) const {
        return m_.newOf[o] == kNone && old_.airspaces[o].readable() && m_.splitOfOld[o] == kNone &&
               m_.joinOfOld[o] == kNone;
    }
    bool freeNew(std::size_t n) const {
        return m_.oldOf[n] == kNone && now_.airspaces[n].readable() && m_.splitOfNew[n] == kNone &&
               m_.joinOfNew[n] == kNone;
    }
    void pair(std::size_t o, std::size_t n) {
        m_.newOf[o] = n;
        m_.oldOf[n] = o;
    }

    void byKey(const Key& key) {
        const std::function<std::string(std::size_t)> oldKey = [&](std::size_t o) {
            return key(old_, old_.airspaces[o]);
        };
        const std::function<std::string(std::size_t)> newKey = [&](std::size_t n) {
            return key(now_, now_.airspaces[n]);
        };
        pairInOrder(m_.newOf, m_.oldOf, oldKey, newKey);
    }

    double likeness(const MasterAirspace& a, const MasterAirspace& b) const {
        const Overlap overlap = overlapOf(a.shape, b.shape);
        if (overlap.first >= kThinSquareMetres && overlap.second >= kThinSquareMetres)
            return overlap.likeness();
        if (overlap.first >= kThinSquareMetres || overlap.second >= kThinSquareMetres) return 0;
        const double reachA = reachMetres(a.shape), reachB = reachMetres(b.shape);
        const bool close =
            distanceMetres(a.shape.centre(), b.shape.centre()) <= kSamePlaceMetres &&
            std::abs(reachA - reachB) <= std::max(kSamePlaceMetres, 0.1 * std::max(reachA, reachB));
        return close ? 1 : 0;
    }

    // The new airspace most like the old one among those near it: the same ring at once, else
    // the one sharing the most of both, if it shares enough.
    std::size_t mostAlike(const MasterAirspace& before,
                          const std::vector<std::size_t>& near) const {
        std::vector<std::size_t> candidates;
        for (std::size_t n : near) {
            const MasterAirspace& after = now_.airspaces[n];
            if (!freeNew(n) || after.group != before.group || !boxesMeet(before.shape, after.shape))
                continue;
            if (sameRing(before.shape, after.shape)) return n;
            candidates.push_back(n);
        }
        // The outlines of only the few most alike by their boxes are compared: of many alike,
        // as of copies over each other, the first.
        const bool thin = areaSquareMetres(before.shape) < kThinSquareMetres;
        std::vector<std::pair<double, std::size_t>> byBox;
        for (std::size_t n : candidates) {
            const double alike = boxLikeness(before.shape, now_.airspaces[n].shape);
            if (thin || alike >= kBoxLikeness) byBox.emplace_back(-alike, n);
        }
        const std::size_t compared = std::min(byBox.size(), kMostCompared);
        std::partial_sort(byBox.begin(), byBox.begin() + static_cast<std::ptrdiff_t>(compared),
                          byBox.end());
        byBox.resize(compared);
        std::size_t best = kNone;
        double bestLikeness = kRenameLikeness;
        for (const auto& [boxAlike, n] : byBox) {
            const MasterAirspace& after = now_.airspaces[n];
            const double alike = likeness(before, after);
            if (alike > bestLikeness || (best == kNone && alike >= bestLikeness)) {
                best = n;
                bestLikeness = alike;
            }
        }
        return best;
    }

    // Where the airspaces of each side stand in divisions: of this kind, and of the other kind,
    // which they cannot take part in as well.
    struct Taken {
        std::vector<std::size_t>& wholeIn;
        std::vector<std::size_t>& partIn;
        const std::vector<std::size_t>& wholeElsewhere;
        const std::vector<std::size_t>& partElsewhere;
    };

    // Wholes of one side divided into parts of the other: a whole left unmatched, or one whose
    // namesake shrank, covered by parts that lie inside it and not over each other.
    void divide(const MasterRead& wholes, const MasterRead& partsSide,
                const std::vector<std::size_t>& wholeMatch,
                const std::vector<std::size_t>& partMatch, Taken taken,
                std::vector<Division>& divisions) {
        std::vector<std::size_t>& wholeIn = taken.wholeIn;
        std::vector<std::size_t>& partIn = taken.partIn;
        PlaceIndex index;
        bool anyPart = false;
        for (std::size_t p = 0; p < partsSide.airspaces.size(); ++p) {
            if (partMatch[p] != kNone || !partsSide.airspaces[p].readable() || partIn[p] != kNone ||
                taken.partElsewhere[p] != kNone)
                continue;
            index.add(p, partsSide.airspaces[p].shape);
            anyPart = true;
        }
        if (!anyPart) return;
        for (std::size_t w = 0; w < wholes.airspaces.size(); ++w) {
            const MasterAirspace& whole = wholes.airspaces[w];
            if (!whole.readable() || wholeIn[w] != kNone || taken.wholeElsewhere[w] != kNone)
                continue;
            const std::size_t named = wholeMatch[w];
            if (named != kNone && (!partsSide.airspaces[named].readable() ||
                                   sameRing(whole.shape, partsSide.airspaces[named].shape)))
                continue;
            const double area = areaSquareMetres(whole.shape);
            if (area < kThinSquareMetres) continue;
            Division division{w, {}};
            double covered = 0;
            if (named != kNone) {
                const Overlap kept = overlapOf(partsSide.airspaces[named].shape, whole.shape);
                if (kept.first >= kShrunk * area) continue;
                division.parts.push_back(named);
                covered = kept.shared;
            }
            for (std::size_t p : index.near(whole.shape)) {
                if (covered >= kPartsCover * area) break;
                const MasterAirspace& part = partsSide.airspaces[p];
                if (partIn[p] != kNone || part.group != whole.group ||
                    !mostlyInsideBox(part.shape, whole.shape))
                    continue;
                const Overlap inside = overlapOf(part.shape, whole.shape);
                if (inside.first < kThinSquareMetres || inside.shared < kPartInside * inside.first)
                    continue;
                const bool apart = std::all_of(
                    division.parts.begin(), division.parts.end(), [&](std::size_t other) {
                        const Overlap both =
                            overlapOf(part.shape, partsSide.airspaces[other].shape);
                        return both.shared <= kPartsApart * std::min(both.first, both.second);
                    });
                if (!apart) continue;
                division.parts.push_back(p);
                covered += inside.shared;
            }
            if (division.parts.size() < 2 || covered < kPartsCover * area) continue;
            std::sort(division.parts.begin(), division.parts.end());
            wholeIn[w] = divisions.size();
            for (std::size_t p : division.parts) {
                partIn[p] = divisions.size();
                index.remove(p);
            }
            divisions.push_back(std::move(division));
        }
    }

    void entriesByName() {
        auto key = [](const MasterEntry& e) {
            return std::to_string(static_cast<int>(e.kind)) + '\x1f' + e.name;
        };
        const std::function<std::string(std::size_t)> oldKey = [&](std::size_t o) {
            return key(old_.entries[o]);
        };
        const std::function<std::string(std::size_t)> newKey = [&](std::size_t n) {
            return key(now_.entries[n]);
        };
        pairInOrder(m_.newEntryOf, m_.oldEntryOf, oldKey, newKey);
    }

    // An entry left over is renamed to the entry of its kind that most of its records went to.
    void entriesByRecords() {
        std::vector<std::size_t> members(old_.entries.size());
        std::vector<std::unordered_map<std::size_t, std::size_t>> votes(old_.entries.size());
        for (std::size_t o = 0; o < old_.airspaces.size(); ++o) {
            const std::size_t from = old_.airspaces[o].entry;
            if (from == kNone || m_.newEntryOf[from] != kNone) continue;
            ++members[from];
            const std::size_t n = m_.newOf[o];
            if (n == kNone) continue;
            const std::size_t to = now_.airspaces[n].entry;
            if (to != kNone && now_.entries[to].kind == old_.entries[from].kind &&
                m_.oldEntryOf[to] == kNone)
                ++votes[from][to];
        }
        for (std::size_t e = 0; e < old_.entries.size(); ++e) {
            const std::size_t best = majority(votes[e], members[e]);
            // An entry another one was renamed to already stays with that one.
            if (best == kNone || m_.oldEntryOf[best] != kNone) continue;
            m_.newEntryOf[e] = best;
            m_.oldEntryOf[best] = e;
        }
    }

    const MasterRead& old_;
    const MasterRead& now_;
    Matching& m_;
};

}  // namespace

Matching matchMasters(const MasterRead& old, const MasterRead& now) {
    Matching matching;
    Matcher matcher(old, now, matching);
    matcher.byNames();
    matcher.byShape();
    matcher.divisions();
    matcher.entries();
    matcher.retitles();
    return matching;
}

}  // namespace kestrove::changes
