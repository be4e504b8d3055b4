// The substitute for a missing face, over a font service of no toolkit whose
// families draw each text at a width of their own, scaled with the stretch.
#include "toolkit/rules/face_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace rose;

namespace {

class Fonts {
public:
    // `family` draws text `text` `natural` pixels wide at its natural width.
    void add(const std::string &family, const std::string &text, int natural) {
        installed_.insert(family);
        natural_[{family, text}] = natural;
    }
    // Widths that change only every `step` per cent, as a font service that
    // asks for a whole number of pixels per character does.
    void quantise(const std::string &family, int step) { steps_[family] = step; }
    void install(const std::string &family) { installed_.insert(family); }

    int width(const DesignedText &text, const FaceChoice &font) const {
        const auto step = steps_.find(font.family);
        const int stretch =
            step == steps_.end() ? font.stretch : font.stretch / step->second * step->second;
        return static_cast<int>(
            std::lround(natural_.at({font.family, text.text}) * stretch / 100.0));
    }
    FaceProbe probe() const {
        return {
            [this](const std::string &family) { return installed_.contains(family); },
            [this](const DesignedText &text, const FaceChoice &font) { return width(text, font); }};
    }

private:
    std::set<std::string> installed_;
    std::map<std::pair<std::string, std::string>, int> natural_;
    std::map<std::string, int> steps_;
};

const std::string kFace = "Bank Gothic Lt AT";

} // namespace

TEST(FaceRule, AnInstalledFaceIsUsedAsItIs) {
    Fonts fonts;
    fonts.add("DejaVu Sans", "a", 90);
    fonts.install(kFace);
    EXPECT_EQ(chooseFace(kFace, {{"a", -21, 100}}, fonts.probe()), (FaceChoice{kFace, 100}));
}

TEST(FaceRule, WithoutDesignedWidthsOrSubstitutesTheFaceIsLeftToThePlatform) {
    Fonts fonts;
    fonts.add("DejaVu Sans", "a", 90);
    EXPECT_EQ(chooseFace(kFace, {}, fonts.probe()), (FaceChoice{kFace, 100}));
    EXPECT_EQ(chooseFace(kFace, {{"a", -21, 0}}, fonts.probe()), (FaceChoice{kFace, 100}));
    // A family that is no common sans-serif face is never taken, however well it fits.
    Fonts others;
    others.add("URW Gothic", "a", 100);
    EXPECT_EQ(chooseFace(kFace, {{"a", -21, 100}}, others.probe()), (FaceChoice{kFace, 100}));
}

TEST(FaceRule, TheFamilyWhoseWidthsFollowTheDesignedOnesIsTaken) {
    // DejaVu Sans comes first and is as wide on average, but its texts are not
    // in the designed proportions; Liberation Sans's are, once widened by a quarter.
    Fonts fonts;
    fonts.add("DejaVu Sans", "title", 400);
    fonts.add("DejaVu Sans", "sentence", 500);
    fonts.add("Liberation Sans", "title", 320);
    fonts.add("Liberation Sans", "sentence", 560);
    fonts.add("Noto Sans", "title", 100);
    fonts.add("Noto Sans", "sentence", 700);
    const std::vector<DesignedText> texts{{"title", -64, 400}, {"sentence", -21, 700}};
    EXPECT_EQ(chooseFace(kFace, texts, fonts.probe()), (FaceChoice{"Liberation Sans", 125}));
}

TEST(FaceRule, TheFirstFamilyWithinTheToleranceEndsTheSearch) {
    // DejaVu Sans keeps both texts within 5 % once stretched (their ratios are
    // 1.00 and 0.95): it is taken, and the families after it, one of them a
    // closer fit, are not measured. Without any that close, the closest is taken.
    const std::vector<DesignedText> texts{{"title", -64, 400}, {"sentence", -21, 700}};
    Fonts fonts;
    fonts.add("DejaVu Sans", "title", 400);
    fonts.add("DejaVu Sans", "sentence", 665);
    fonts.add("Liberation Sans", "title", 400);
    fonts.add("Liberation Sans", "sentence", 700);
    std::set<std::string> measured;
    FaceProbe probe = fonts.probe();
    probe.width = [&](const DesignedText &text, const FaceChoice &font) {
        measured.insert(font.family);
        return fonts.width(text, font);
    };
    EXPECT_EQ(chooseFace(kFace, texts, probe).family, "DejaVu Sans");
    EXPECT_EQ(measured, (std::set<std::string>{"DejaVu Sans"}));

    Fonts wider;
    wider.add("DejaVu Sans", "title", 400);
    wider.add("DejaVu Sans", "sentence", 560); // 0.8: 11 % off either way at best
    wider.add("Liberation Sans", "title", 400);
    wider.add("Liberation Sans", "sentence", 616); // 0.88: 6.4 % off
    wider.add("Noto Sans", "title", 400);
    wider.add("Noto Sans", "sentence", 420);
    EXPECT_EQ(chooseFace(kFace, texts, wider.probe()).family, "Liberation Sans");
}

TEST(FaceRule, TheStretchKeepsTheLargestDeviationLeast) {
    // Designed widths 0 %, 2 % and 30 % wider than the family draws them:
    // 113 % leaves each text at most 13.1 % off (the mean would take 111 %,
    // 15.3 % off for the widest).
    Fonts fonts;
    fonts.add("Verdana", "a", 1000);
    fonts.add("Verdana", "b", 1000);
    fonts.add("Verdana", "c", 1000);
    const std::vector<DesignedText> texts{{"a", -21, 1000}, {"b", -21, 1020}, {"c", -21, 1300}};
    EXPECT_EQ(chooseFace(kFace, texts, fonts.probe()), (FaceChoice{"Verdana", 113}));
}

TEST(FaceRule, StretchesAreTakenAsTheFontServiceDrawsThem) {
    // Widths that move in steps of 10 %: 12 % wider is best drawn 10 % wider
    // (1.8 % too narrow), not 20 % (7.1 % too wide).
    Fonts fonts;
    fonts.add("Tahoma", "a", 500);
    fonts.quantise("Tahoma", 10);
    const std::vector<DesignedText> texts{{"a", -21, 560}};
    const FaceChoice choice = chooseFace(kFace, texts, fonts.probe());
    EXPECT_EQ(choice.family, "Tahoma");
    EXPECT_EQ(fonts.width(texts[0], choice), 550) << choice.stretch;
}

TEST(FaceRule, TheStretchStaysWithinWhatLettersBear) {
    Fonts fonts;
    fonts.add("Arial", "narrow", 100);
    fonts.add("Arial", "wide", 1000);
    EXPECT_EQ(chooseFace(kFace, {{"narrow", -21, 300}}, fonts.probe()), (FaceChoice{"Arial", 200}));
    EXPECT_EQ(chooseFace(kFace, {{"wide", -21, 300}}, fonts.probe()), (FaceChoice{"Arial", 50}));
}

TEST(FaceRule, TheSearchMakesFewFonts) {
    // Each stretch measured is a font the service makes at start-up: where
    // widths scale with the stretch, the natural widths already tell where the
    // best one lies, and the search only confirms it.
    Fonts fonts;
    fonts.add("DejaVu Sans", "title", 480);
    fonts.add("DejaVu Sans", "sentence", 610);
    std::set<int> stretches;
    FaceProbe probe = fonts.probe();
    probe.width = [&](const DesignedText &text, const FaceChoice &font) {
        stretches.insert(font.stretch);
        return fonts.width(text, font);
    };
    const std::vector<DesignedText> texts{{"title", -64, 540}, {"sentence", -21, 689}};
    EXPECT_EQ(chooseFace(kFace, texts, probe), (FaceChoice{"DejaVu Sans", 113}));
    EXPECT_LE(stretches.size(), 3U)
        << "stretches measured: " << ::testing::PrintToString(stretches);
}

TEST(FaceRule, TheSearchMakesFewFontsWhereWidthsLagTheStretch) {
    // Widths that grow half as fast as the stretch (as with spaces that keep
    // their width): the natural widths point 20 % short of the best stretch,
    // on either side, and the search still makes only a few fonts, each once.
    struct Row {
        int designed;
        int best;
    };
    for (const Row row : {Row{600, 140}, Row{400, 60}}) {
        std::map<int, int> stretches; // how often each was measured
        const FaceProbe probe{[](const std::string &family) { return family == "Arial"; },
                              [&](const DesignedText &, const FaceChoice &font) {
                                  ++stretches[font.stretch];
                                  return 500 + 500 * (font.stretch - 100) / 200;
                              }};
        EXPECT_EQ(chooseFace(kFace, {{"a", -21, row.designed}}, probe),
                  (FaceChoice{"Arial", row.best}));
        EXPECT_LE(stretches.size(), 12U)
            << "stretches measured: " << ::testing::PrintToString(stretches);
        EXPECT_TRUE(
            std::ranges::all_of(stretches, [](auto measured) { return measured.second == 1; }))
            << "a stretch measured again: " << ::testing::PrintToString(stretches);
    }
}

TEST(FaceRule, LettersStayClearOfTheControlsOverTheText) {
    // The sentence "aa aa    bb" was laid out with its letters 10 pixels wide
    // and a control over its gap of four blanks, with no room to spare; the
    // title "TTTT" was laid out wider than the families draw it. Each family
    // draws a letter `letter` and a blank `blank` pixels wide, times the stretch.
    struct Family {
        std::string name;
        double letter;
        double blank;
    };
    struct Row {
        const char *what;
        std::vector<Family> families;
        FaceChoice expected;
    };
    const std::vector<Row> rows{
        // Evened out with the title, the sentence would come out 5 % too wide.
        {"the stretch stops where the letters before the gap reach the control",
         {{"DejaVu Sans", 10, 10}},
         {"DejaVu Sans", 100}},
        // The first family follows the designed widths best, but its gap is too
        // narrow for the control at any stretch.
        {"a family that keeps the gap clear is taken before one that cannot",
         {{"DejaVu Sans", 10.5, 7.4}, {"Liberation Sans", 10, 10}},
         {"Liberation Sans", 100}},
        // 102 % hides 9 pixels of "bb", 114 % 6 pixels of "aa".
        {"where no family can, the stretch that hides the fewest pixels",
         {{"DejaVu Sans", 10.5, 7.4}},
         {"DejaVu Sans", 114}},
    };
    const std::vector<DesignedText> texts{{"TTTT", -64, 88, {}},
                                          {"aa aa    bb", -21, 110, {{50, 90}}}};
    for (const Row &row : rows) {
        const FaceProbe probe{
            [&](const std::string &family) {
                return std::ranges::any_of(row.families,
                                           [&](const Family &f) { return f.name == family; });
            },
            [&](const DesignedText &text, const FaceChoice &font) {
                const Family &family = *std::ranges::find(row.families, font.family, &Family::name);
                double natural = 0;
                for (const char c : text.text)
                    natural += c == ' ' ? family.blank : family.letter;
                if (text.text == "TTTT")
                    natural = 80;
                return static_cast<int>(std::lround(natural * font.stretch / 100));
            }};
        EXPECT_EQ(chooseFace(kFace, texts, probe), row.expected) << row.what;
    }
}

TEST(FaceRule, ControlsOverATextAreThoseAcrossItsLine) {
    const Bounds sentence{32, 184, 690, 23};
    const std::vector<Bounds> controls{
        {600, 184, 80, 23}, {320, 272, 112, 41}, {700, 150, 80, 34}, {10, 190, 30, 30}};
    EXPECT_EQ(coversOf(sentence, controls).size(), 2U);
    const std::vector<Cover> covers = coversOf(sentence, controls);
    ASSERT_EQ(covers.size(), 2U);
    EXPECT_EQ(covers[0].from, 568);
    EXPECT_EQ(covers[0].to, 648);
    EXPECT_EQ(covers[1].from, 0);
    EXPECT_EQ(covers[1].to, 8);
}

TEST(FaceRule, AFaceWithoutTextsIsAskedForOnlyWhereInstalled) {
    struct Row {
        std::set<std::string> installed;
        std::string expected;
    };
    for (const Row &row :
         {Row{{"MS Shell Dlg", "DejaVu Sans"}, "MS Shell Dlg"},
          Row{{"URW Gothic", "Arial", "Tahoma"}, "Tahoma"}, Row{{}, "MS Shell Dlg"}}) {
        EXPECT_EQ(installedFace(
                      "MS Shell Dlg",
                      [&](const std::string &family) { return row.installed.contains(family); }),
                  row.expected);
    }
}

// The letters of a stretched line stand where the stretched design puts them,
// to the nearest pixel: the fractions of the advances count, and the
// roundings do not add up from letter to letter. The advances are DejaVu
// Sans's at a 21 pixel em.
TEST(FaceRule, StretchedLettersEndWhereTheStretchedDesignEndsThem) {
    struct Row {
        const char *text;
        std::vector<double> advances;
        int stretch;
        std::vector<int> ends;
    };
    const std::vector<Row> rows{
        {"Strana", {13.33, 8.23, 8.63, 12.87, 13.31, 12.87}, 110, {15, 24, 33, 47, 62, 76}},
        {"1.75m.", {13.36, 6.68, 13.36, 13.36, 20.46, 6.68}, 110, {15, 22, 37, 51, 74, 81}},
        {"llllllllllll",
         std::vector<double>(12, 5.83),
         95,
         {6, 11, 17, 22, 28, 33, 39, 44, 50, 55, 61, 66}},
        {"half pixels, unstretched", {2.5, 2.5, 2.5, 2.5}, kNaturalStretch, {3, 5, 8, 10}},
        {"empty", {}, 120, {}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(stretchedLetterEnds(row.advances, row.stretch), row.ends) << row.text;
}
