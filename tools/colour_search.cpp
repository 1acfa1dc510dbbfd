// Searches for the colours of the compared curves: eight colours with at least 3:1 contrast on
// white, as far apart as can be in CIEDE2000 from each other and from the picture's blue, red,
// olive and black. Given a TARGET, it keeps every difference at TARGET or more and makes the
// least difference as seen with protanopia or deuteranopia as large as it can.
// Usage: telvor_colour_search [TARGET|- [SEED [RESTARTS [STEP [KICKS]]]]]
// ("-" or nothing: the largest least difference, without regard to colour-vision deficiencies.)
// Each restart improves eight random colours one at a time until no single change helps; the
// best set is then kicked KICKS times (two colours replaced at random, improved again), and its
// colours are finally tuned one unit of a channel at a time.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <tuple>
#include <vector>

#include "colour_difference.h"

namespace {

using namespace telvor::testing;

constexpr int kChosen = 8;
constexpr double kNone = std::numeric_limits<double>::infinity();
const Rgb kFixed[] = {{0, 0, 255}, {255, 0, 0}, {128, 128, 0}, {0, 0, 0}};

struct Candidate {
    Rgb rgb;
    Lab normal;
    Lab protan;
    Lab deutan;
};

Candidate candidate(Rgb rgb) {
    return {rgb, LabSeenWith(Vision::Normal, rgb), LabSeenWith(Vision::Protan, rgb),
            LabSeenWith(Vision::Deutan, rgb)};
}

double normal(const Candidate& x, const Candidate& y) {
    return DeltaE2000(x.normal, y.normal);
}

double deficient(const Candidate& x, const Candidate& y) {
    return std::min(DeltaE2000(x.protan, y.protan), DeltaE2000(x.deutan, y.deutan));
}

// The least differences of a set: as seen normally, and with either deficiency.
struct Least {
    double normal = kNone;
    double deficient = kNone;
};

class Search {
  public:
    Search(double target, int step) : target_(target) {
        for (const Rgb& f : kFixed) {
            fixed_.push_back(candidate(f));
        }
        for (int r = 0; r <= 255; r += step) {
            for (int g = 0; g <= 255; g += step) {
                for (int b = 0; b <= 255; b += step) {
                    addCandidate({r, g, b});
                }
            }
        }
    }

    std::size_t size() const { return pool_.size(); }
    int add(Rgb rgb) {
        pool_.push_back(candidate(rgb));
        return static_cast<int>(pool_.size()) - 1;
    }
    const Candidate& operator[](int i) const { return pool_[static_cast<std::size_t>(i)]; }

    Least leastOf(const std::vector<int>& set) const {
        Least least;
        for (std::size_t i = 0; i < set.size(); ++i) {
            const auto take = [&](const Candidate& other) {
                least.normal = std::min(least.normal, normal((*this)[set[i]], other));
                least.deficient = std::min(least.deficient, deficient((*this)[set[i]], other));
            };
            for (const Candidate& f : fixed_) {
                take(f);
            }
            for (std::size_t j = i + 1; j < set.size(); ++j) {
                take((*this)[set[j]]);
            }
        }
        return least;
    }

    bool better(const Least& x, const Least& y) const {
        if (target_ == kNone) {
            return x.normal > y.normal;
        }
        const bool xMeets = x.normal >= target_;
        const bool yMeets = y.normal >= target_;
        if (xMeets != yMeets) {
            return xMeets;
        }
        return xMeets ? x.deficient > y.deficient ||
                            (x.deficient == y.deficient && x.normal > y.normal)
                      : x.normal > y.normal;
    }

    // Replaces the members one at a time by the candidate that does best, until no single
    // replacement improves the set.
    std::vector<int> improve(std::vector<int> set) const {
        Least best = leastOf(set);
        for (bool improved = true; improved;) {
            improved = false;
            for (int slot = 0; slot < kChosen; ++slot) {
                std::vector<int> others = set;
                others.erase(others.begin() + slot);
                const Least rest = leastOf(others);
                for (int c = 0; c < static_cast<int>(size()); ++c) {
                    const Least with = leastWith(rest, others, c, best);
                    if (better(with, best)) {
                        best = with;
                        set[slot] = c;
                        improved = true;
                    }
                }
            }
        }
        return set;
    }

  private:
    void addCandidate(Rgb rgb) {
        if (ContrastOnWhite(rgb) < 3) {
            return;
        }
        const Candidate c = candidate(rgb);
        for (const Candidate& f : fixed_) {
            if (normal(c, f) < std::min(target_, 25.0)) {
                return;
            }
        }
        pool_.push_back(c);
    }

    // The set's least differences with candidate c added to `others`; stops early once it
    // cannot beat `best`.
    Least leastWith(Least least, const std::vector<int>& others, int c, const Least& best) const {
        const Candidate& x = (*this)[c];
        const double floor = target_ == kNone ? best.normal : std::min(target_, best.normal);
        const auto normalTo = [&](const Candidate& other) {
            least.normal = std::min(least.normal, normal(x, other));
            return least.normal > floor || (target_ != kNone && least.normal >= target_);
        };
        for (const Candidate& f : fixed_) {
            if (!normalTo(f)) {
                return least;
            }
        }
        for (int o : others) {
            if (!normalTo((*this)[o])) {
                return least;
            }
        }
        if (target_ == kNone) {
            return least;
        }
        for (const Candidate& f : fixed_) {
            least.deficient = std::min(least.deficient, deficient(x, f));
        }
        for (int o : others) {
            least.deficient = std::min(least.deficient, deficient(x, (*this)[o]));
        }
        return least;
    }

    double target_;
    std::vector<Candidate> fixed_;
    std::vector<Candidate> pool_;
};

void report(const char* stage, int round, const Search& search, const std::vector<int>& set) {
    const Least least = search.leastOf(set);
    std::fprintf(stderr, "%s %d: least %.2f, deficient %.2f\n", stage, round, least.normal,
                 least.deficient);
}

std::vector<int> bestOfRestarts(const Search& search, std::mt19937& random, int restarts) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(search.size()) - 1);
    std::vector<int> best;
    for (int restart = 0; restart < restarts; ++restart) {
        std::vector<int> set(kChosen);
        for (int& member : set) {
            member = pick(random);
        }
        set = search.improve(set);
        report("restart", restart, search, set);
        if (best.empty() || search.better(search.leastOf(set), search.leastOf(best))) {
            best = set;
        }
    }
    return best;
}

std::vector<int> kicked(const Search& search, std::mt19937& random, std::vector<int> best,
                        int kicks) {
    std::uniform_int_distribution<int> pick(0, static_cast<int>(search.size()) - 1);
    std::uniform_int_distribution<int> member(0, kChosen - 1);
    for (int kick = 0; kick < kicks; ++kick) {
        std::vector<int> set = best;
        set[static_cast<std::size_t>(member(random))] = pick(random);
        set[static_cast<std::size_t>(member(random))] = pick(random);
        set = search.improve(set);
        if (search.better(search.leastOf(set), search.leastOf(best))) {
            best = set;
            report("kick", kick, search, best);
        }
    }
    return best;
}

// Each colour's neighbours one unit of a channel away, taken while one helps.
std::vector<int> tuned(Search& search, std::vector<int> best) {
    for (bool improved = true; improved;) {
        improved = false;
        for (std::size_t slot = 0; slot < best.size(); ++slot) {
            const Rgb at = search[best[slot]].rgb;
            for (const auto& [dr, dg, db] :
                 {std::tuple{1, 0, 0}, std::tuple{-1, 0, 0}, std::tuple{0, 1, 0},
                  std::tuple{0, -1, 0}, std::tuple{0, 0, 1}, std::tuple{0, 0, -1}}) {
                const Rgb next{at.r + dr, at.g + dg, at.b + db};
                if (std::min({next.r, next.g, next.b}) < 0 ||
                    std::max({next.r, next.g, next.b}) > 255 || ContrastOnWhite(next) < 3) {
                    continue;
                }
                std::vector<int> set = best;
                set[slot] = search.add(next);
                if (search.better(search.leastOf(set), search.leastOf(best))) {
                    best = set;
                    improved = true;
                    break;
                }
            }
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const bool targeted = argc > 1 && std::strcmp(argv[1], "-") != 0;
    const double target = targeted ? std::atof(argv[1]) : kNone;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
    const int restarts = argc > 3 ? std::atoi(argv[3]) : 20;
    const int step = argc > 4 ? std::atoi(argv[4]) : 5;
    const int kicks = argc > 5 ? std::atoi(argv[5]) : 0;
    Search search(target, step);
    std::fprintf(stderr, "%zu candidates\n", search.size());

    std::mt19937 random(seed);
    std::vector<int> best = bestOfRestarts(search, random, restarts);
    best = kicked(search, random, best, kicks);
    best = tuned(search, best);
    const Least least = search.leastOf(best);
    std::printf("least CIEDE2000 %.2f, with protanopia or deuteranopia %.2f\n", least.normal,
                least.deficient);
    for (int index : best) {
        const Rgb& c = search[index].rgb;
        std::printf("{%d, %d, %d}  contrast %.2f\n", c.r, c.g, c.b, ContrastOnWhite(c));
    }
}
