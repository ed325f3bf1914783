#include "demorecordinggenerator.h"

#include "tervox3data.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

// All arithmetic after reading the plans is integer, in thousandths of each
// quantity's unit, so that no compiler or processor can round a value differently.

namespace {

using Milli = qint64; // a thousandth of a quantity's unit (mV, mA, 0.1 degree Celsius ...)

constexpr int NominalStep = 5;        // s between two status lines
constexpr int MinStep = 1;            // s, the shortest irregular step
constexpr int MaxStep = 8;            // s, the longest irregular step
constexpr int LateReportsEvery = 120; // lines: one report comes a few seconds late
constexpr int RampStart = 5;          // s: the charger switches the current on
constexpr int RampInterval = 15;      // s between two raises of the current
constexpr int RampSteps = 5;
constexpr int RampEnd = RampStart + (RampSteps - 1) * RampInterval; // 65 s: full current
constexpr int RampLines = RampEnd / NominalStep; // the ramp keeps the nominal step
constexpr int ResistanceFrom = 70;     // s: the first measurement of the internal resistance
constexpr int FullBalance = 10;        // balancing level ':' (100 %)
constexpr Milli CellNoise = 700;       // 0.7 mV
constexpr Milli PackNoise = 800;       // 0.8 mV
constexpr Milli ResistanceNoise = 800; // 0.8 milliohm
constexpr int SettledPercent = 80;     // of the initial cell spread gone once charging has settled

// A point of a plan's course: x in s (or a line number), y in the quantity's unit.
struct PlanKnot
{
    int x;
    double y;
};
using PlanCurve = std::vector<PlanKnot>;

struct Knot
{
    int x;
    Milli y;
};
using Curve = std::vector<Knot>;

struct Range
{
    int low;
    int high;
};

struct HeaderRange
{
    int firstLine;
    const char *header;
};

// A line kept exactly as the charger sends it; its values also pin the course of
// every quantity at its time.
struct KeptLine
{
    int line;
    const char *text;
};

struct TimeAnchor
{
    int line;
    int time; // s
};

struct BalanceCourse
{
    int cell;         // 0-based
    PlanCurve levels; // 0 .. FullBalance over the line number
};

// What a recording shows; the noise and the lines in between come from the builder.
struct Plan
{
    const char *name = "";
    quint64 seed = 0;
    int lineCount = 0;
    std::vector<HeaderRange> headers;
    std::vector<KeptLine> keptLines;       // the first and the last line among them
    std::vector<TimeAnchor> timeAnchors;   // fixed times besides those of the kept lines
    std::array<double, RampSteps> ramp {}; // mA from RampStart on, one level every RampInterval
    PlanCurve current;                     // mA over s, from RampEnd on
    double currentNoise = 0;               // mA
    PlanCurve voltage;                     // mV over s: the pack, or the mean cell with cell data
    Range packRange {0, 0};                // mV
    Range cellRange {0, 0};                // mV
    int settleTime = 0;    // s: charging has evened out most of the initial cell spread (0: never)
    PlanCurve temperature; // 0.1 degree Celsius over s
    Range temperatureRange {0, 0};
    double temperatureNoise = 0;
    PlanCurve resistance; // milliohms over s, from ResistanceFrom on; empty: not measured
    int resistanceMax = 0;
    std::vector<BalanceCourse> balance;
};

Plan balancingFourLiFe()
{
    Plan plan;
    plan.name = "B04-7";
    plan.seed = 0xB047;
    plan.lineCount = 62;
    plan.headers = {{0, "#04B07____B1"}, {61, "#04B07__M_B1"}};
    plan.keptLines = {
        {0,
            "#04B07____B1,00000,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
        {61,
            "#04B07__M_B1,00303,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
    };
    // No current: the cells stay where they are, give or take a millivolt.
    plan.packRange = {13368, 13370};
    plan.cellRange = {3340, 3346};
    plan.temperature = {{60, 195}, {120, 196}, {180, 192}, {240, 190}};
    plan.temperatureRange = {190, 196};
    plan.temperatureNoise = 0.6;
    return plan;
}

Plan chargeFourLiFe()
{
    Plan plan;
    plan.name = "C04-7";
    plan.seed = 0xC047;
    plan.lineCount = 770;
    plan.headers = {{0, "#04C07____B2"}, {719, "#04C07___EB2"}, {769, "#04C07__EEB2"}};
    plan.keptLines = {
        {0,
            "#04C07____B2,00000,11570,00000,227,00000,00000,2819,0,2890,0,2928,0,2927,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
        {704,
            "#04C07____B2,03520,13941,02296,197,02003,00051,3483,0,3484,0,3483,0,3502,:,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
        {769,
            "#04C07__EEB2,03794,14584,00247,195,02069,00064,3649,0,3651,0,3650,0,3644,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
    };
    // Full current until the end-of-charge flag comes up at line 719.
    plan.timeAnchors = {{719, 3595}};
    plan.ramp = {453, 913, 1374, 1835, 2296};
    plan.current = {{65, 2296}, {3590, 2296}, {3600, 2080}, {3620, 1650}, {3650, 1150}, {3690, 720},
        {3740, 420}};
    plan.currentNoise = 0.7;
    // A LiFe cell: a quick rise from rest, the long plateau, the knee, then held.
    plan.voltage = {{5, 3010}, {20, 3080}, {35, 3130}, {50, 3170}, {65, 3200}, {300, 3290},
        {600, 3310}, {1500, 3330}, {2800, 3370}, {3300, 3410}, {3450, 3445}, {3560, 3560},
        {3595, 3630}, {3620, 3640}, {3700, 3647}};
    plan.packRange = {11570, 14584};
    plan.cellRange = {2819, 3651};
    plan.settleTime = 300;
    plan.temperature = {{120, 232}, {400, 236}, {900, 231}, {1800, 215}, {2800, 203}, {3650, 196}};
    plan.temperatureRange = {195, 236};
    plan.temperatureNoise = 0.6;
    plan.resistance = {{70, 74}, {200, 82}, {600, 78}, {1500, 66}, {3000, 55}, {3600, 56}};
    plan.resistanceMax = 82;
    // Cell 4 reaches the balancing threshold first; cell 2 ends highest.
    plan.balance = {
        {3, {{695, 0}, {696, 1}, {703, 8}, {704, 10}, {730, 10}, {745, 4}, {752, 0}}},
        {1, {{740, 0}, {746, 2}, {755, 3}, {762, 0}}},
    };
    return plan;
}

Plan dischargeFourLiFe()
{
    Plan plan;
    plan.name = "D04-7";
    plan.seed = 0xD047;
    plan.lineCount = 62;
    plan.headers = {{0, "#04D07_____1"}, {61, "#04D07__M__1"}};
    plan.keptLines = {
        {0,
            "#04D07_____1,00000,13364,00000,193,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
        {61,
            "#04D07__M__1,00303,12980,02294,196,00173,00000,0000,0,0000,0,0000,0,0000,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
    };
    plan.ramp = {459, 918, 1376, 1835, 2293.5};
    plan.current = {{65, 2293.5}};
    plan.currentNoise = 0.4;
    plan.voltage = {
        {5, 13300}, {20, 13255}, {35, 13210}, {50, 13170}, {65, 13130}, {150, 13085}, {250, 13025}};
    plan.packRange = {12980, 13364};
    plan.temperature = {{100, 194}, {200, 195}};
    plan.temperatureRange = {193, 196};
    plan.temperatureNoise = 0.6;
    return plan;
}

Plan chargeTwelveLiFe()
{
    Plan plan;
    plan.name = "C12-7";
    plan.seed = 0xC127;
    plan.lineCount = 179;
    plan.headers = {{0, "#12C07____B4"}};
    plan.keptLines = {
        {0,
            "#12C07____B4,00000,34460,00000,209,00000,00000,2854,0,2847,0,2897,0,2831,0,2885,0,"
            "2887,0,2836,0,2874,0,2846,0,2876,0,2903,0,2852,0,0000,0,0000,0,0000,0,0000,0"},
        {127,
            "#12C07____B4,00635,41581,24998,304,03774,00088,3464,0,3456,0,3458,0,3456,0,3457,0,"
            "3460,0,3463,0,3461,0,3460,0,3464,0,3466,0,3474,1,0000,0,0000,0,0000,0,0000,0"},
        {178,
            "#12C07____B4,00835,42774,02647,330,04459,00087,3562,0,3559,0,3562,0,3562,0,3561,0,"
            "3564,0,3563,0,3562,0,3563,0,3564,0,3564,0,3552,0,0000,0,0000,0,0000,0,0000,0"},
    };
    plan.ramp = {4998, 9999, 14999, 19998, 24998};
    plan.current
        = {{65, 24999}, {700, 24999}, {710, 21500}, {730, 15500}, {760, 9500}, {800, 5000}};
    plan.currentNoise = 2.5;
    plan.voltage = {{5, 3060}, {20, 3150}, {35, 3210}, {50, 3255}, {65, 3290}, {200, 3345},
        {400, 3390}, {600, 3435}, {670, 3510}, {700, 3555}, {725, 3570}, {760, 3570}};
    plan.packRange = {34460, 42878};
    plan.cellRange = {2831, 3600};
    plan.settleTime = 120;
    plan.temperature
        = {{15, 208}, {40, 208}, {100, 214}, {300, 250}, {500, 283}, {700, 316}, {780, 326}};
    plan.temperatureRange = {208, 330};
    plan.temperatureNoise = 0.6;
    plan.resistance = {{70, 112}, {120, 115}, {300, 100}, {500, 92}, {700, 86}};
    plan.resistanceMax = 115;
    // Cell 12 starts balancing; cells 10 and 11 follow briefly.
    plan.balance = {
        {11, {{126, 0}, {127, 1}, {133, 4}, {145, 6}, {155, 3}, {162, 0}}},
        {10, {{128, 0}, {130, 1}, {140, 2}, {150, 0}}},
        {9, {{131, 0}, {134, 1}, {142, 1}, {146, 0}}},
    };
    return plan;
}

Plan chargeEightNiMh()
{
    Plan plan;
    plan.name = "C08-1";
    plan.seed = 0xC081;
    plan.lineCount = 713;
    plan.headers = {{0, "#08C01_____4"}, {646, "#08C01___I_4"}, {712, "#08C01__EE_4"}};
    plan.keptLines = {
        {0,
            "#08C01_____4,00000,10083,00000,000,00000,00000,0000,0,0000,0,0000,0,0000,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
        {712,
            "#08C01__EE_4,03556,11515,01995,000,01758,00723,0000,0,0000,0,0000,0,0000,0,0000,0,"
            "0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0,0000,0"},
    };
    plan.ramp = {399, 798, 1197, 1596, 1995};
    plan.current = {{65, 1995}};
    plan.currentNoise = 0.7;
    // The peak and the small drop after it end a NiMH charge.
    plan.voltage = {{5, 10420}, {20, 10600}, {35, 10720}, {50, 10800}, {65, 10860}, {300, 10950},
        {1000, 11030}, {2000, 11120}, {2800, 11250}, {3150, 11400}, {3300, 11510}, {3370, 11548},
        {3390, 11548}, {3440, 11538}, {3500, 11524}};
    plan.packRange = {10083, 11548};
    plan.resistance = {{70, 690}, {400, 712}, {1500, 732}, {2500, 728}};
    plan.resistanceMax = 732;
    return plan;
}

const std::vector<Plan> &plans()
{
    static const std::vector<Plan> table = {balancingFourLiFe(), chargeFourLiFe(),
        dischargeFourLiFe(), chargeTwelveLiFe(), chargeEightNiMh()};
    return table;
}

const Plan *planFor(const QString &name)
{
    for (const Plan &plan : plans()) {
        if (name == QLatin1String(plan.name))
            return &plan;
    }
    return nullptr;
}

Milli toMilli(int units)
{
    return Milli(units) * 1000;
}

// Only for the plans' constants, each a whole number of thousandths.
Milli toMilli(double units)
{
    return qRound64(units * 1000);
}

// The nearest whole unit, halves away from zero.
int toUnits(Milli value)
{
    return int(value >= 0 ? (value + 500) / 1000 : -((500 - value) / 1000));
}

int clamped(Milli value, Range range)
{
    return std::clamp(toUnits(value), range.low, range.high);
}

// a / b to the nearest integer, for a >= 0 and b > 0.
qint64 roundedQuotient(qint64 a, qint64 b)
{
    return (2 * a + b) / (2 * b);
}

// splitmix64: small, and the same sequence on every platform and compiler.
class Noise
{
public:
    explicit Noise(quint64 seed)
        : state(seed)
    {
    }

    quint64 next()
    {
        quint64 z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    qint64 below(qint64 n) { return qint64(next() % quint64(n)); }
    qint64 between(qint64 low, qint64 high) { return low + below(high - low + 1); }
    Milli jitter(Milli amplitude) { return between(-amplitude, amplitude); }

private:
    quint64 state;
};

Curve sorted(Curve curve)
{
    std::stable_sort(
        curve.begin(), curve.end(), [](const Knot &a, const Knot &b) { return a.x < b.x; });
    return curve;
}

Curve toCurve(const PlanCurve &planCurve)
{
    Curve curve;
    for (const PlanKnot &knot : planCurve)
        curve.push_back({knot.x, toMilli(knot.y)});
    return sorted(curve);
}

// Linear between the knots, flat beyond the ends; 0 without knots.
Milli valueAt(const Curve &curve, int x)
{
    if (curve.empty())
        return 0;
    if (x <= curve.front().x)
        return curve.front().y;
    if (x >= curve.back().x)
        return curve.back().y;
    const auto after = std::upper_bound(
        curve.begin(), curve.end(), x, [](int value, const Knot &knot) { return value < knot.x; });
    const Knot &a = *(after - 1);
    const Knot &b = *after;
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

struct Sample
{
    int line;
    Tervox3Data data;
};

std::vector<Sample> keptSamples(const Plan &plan)
{
    std::vector<Sample> samples;
    for (const KeptLine &kept : plan.keptLines) {
        Sample sample {kept.line, Tervox3Data()};
        const bool parsed = sample.data.parse(QString::fromLatin1(kept.text));
        Q_ASSERT(parsed);
        Q_UNUSED(parsed);
        samples.push_back(sample);
    }
    return samples;
}

// The plan's knots with those of the kept lines (from the given time on) added.
template<typename Value>
Curve withKept(const PlanCurve &shape, const std::vector<Sample> &kept, Value value, int from = 0)
{
    Curve curve = toCurve(shape);
    for (const Sample &sample : kept) {
        if (sample.data.time >= from)
            curve.push_back({sample.data.time, value(sample.data)});
    }
    return sorted(curve);
}

int cellSum(const Tervox3Data &data)
{
    int sum = 0;
    for (int k = 0; k < data.cellCount; ++k)
        sum += data.cellVoltage[k];
    return sum;
}

// Steps that may still change, preferring those still nominal, so that the
// irregular steps spread out.
std::vector<int> stepCandidates(const std::vector<int> &steps, int first, int end, bool shorten)
{
    std::vector<int> nominal;
    std::vector<int> movable;
    for (int i = first; i < end; ++i) {
        if (steps[i] == NominalStep)
            nominal.push_back(i);
        if (shorten ? steps[i] > MinStep : steps[i] < MaxStep)
            movable.push_back(i);
    }
    return nominal.empty() ? movable : nominal;
}

// Fits the steps between two fixed times: shortened or lengthened steps where the
// stretch differs from its nominal length, and a few reports that come late (one
// step longer, the next one shorter by as much). The current ramp keeps its steps.
void fitStretch(std::vector<int> &steps, TimeAnchor from, TimeAnchor to, Noise &noise)
{
    const int first = std::max(from.line, RampLines);
    const int end = to.line;
    int excess = NominalStep * (to.line - from.line) - (to.time - from.time);
    while (excess != 0) {
        const bool shorten = excess > 0;
        const std::vector<int> candidates = stepCandidates(steps, first, end, shorten);
        Q_ASSERT(!candidates.empty());
        const int i = candidates[noise.below(qint64(candidates.size()))];
        const int room = shorten ? steps[i] - MinStep : MaxStep - steps[i];
        const int change = std::min({std::abs(excess), int(noise.between(1, 4)), room});
        steps[i] += shorten ? -change : change;
        excess += shorten ? -change : change;
    }
    for (int n = 0; n < (end - first) / LateReportsEvery; ++n) {
        const int i = first + int(noise.below(end - first - 1));
        if (steps[i] != NominalStep || steps[i + 1] != NominalStep)
            continue;
        const int delay = int(noise.between(1, 3));
        steps[i] += delay;
        steps[i + 1] -= delay;
    }
}

std::vector<int> timeline(const Plan &plan, const std::vector<Sample> &kept, Noise &noise)
{
    std::vector<TimeAnchor> anchors = plan.timeAnchors;
    for (const Sample &sample : kept)
        anchors.push_back({sample.line, sample.data.time});
    std::sort(anchors.begin(), anchors.end(),
        [](const TimeAnchor &a, const TimeAnchor &b) { return a.line < b.line; });
    std::vector<int> steps(plan.lineCount - 1, NominalStep);
    for (size_t i = 1; i < anchors.size(); ++i)
        fitStretch(steps, anchors[i - 1], anchors[i], noise);
    std::vector<int> times(plan.lineCount, 0);
    for (int line = 1; line < plan.lineCount; ++line)
        times[line] = times[line - 1] + steps[line - 1];
    return times;
}

// The first report of each level of the current ramp (5, 20, 35, 50 and 65 s).
bool isRampLevelStart(int time)
{
    return time >= RampStart && time <= RampEnd && (time - RampStart) % RampInterval == 0;
}

struct LineValues
{
    int time = 0;
    int voltage = 0;
    int current = 0;
    int temperature = 0;
    int energy = 0;
    int resistance = 0;
    std::array<int, Tervox3Data::MaxCells> cells {};
    std::array<int, Tervox3Data::MaxCells> balance {};
};

class RecordingBuilder
{
public:
    explicit RecordingBuilder(const Plan &plan)
        : plan(plan)
        , kept(keptSamples(plan))
        , noise(plan.seed)
        , cellCount(kept.front().data.cellCount)
        , hasCells(kept.front().data.flag5 == 'B')
    {
    }

    QStringList build();

private:
    void fillTimesAndCurrents();
    void fillEnergy();
    void fillVoltages();
    void fillCells(LineValues &line, Milli mean, const std::vector<Curve> &offsets);
    void fillTemperatureAndResistance();
    void fillBalance();
    Milli meanCell(const Tervox3Data &data) const;
    std::vector<Curve> cellOffsets() const;
    QString header(int line) const;
    QString text(int line) const;

    const Plan &plan;
    const std::vector<Sample> kept;
    Noise noise;
    const int cellCount;
    const bool hasCells;
    std::vector<LineValues> values;
};

QStringList RecordingBuilder::build()
{
    values.assign(plan.lineCount, LineValues());
    fillTimesAndCurrents();
    fillEnergy();
    fillVoltages();
    fillTemperatureAndResistance();
    fillBalance();
    QStringList lines;
    for (int line = 0; line < plan.lineCount; ++line)
        lines.append(text(line));
    for (const KeptLine &keptLine : plan.keptLines)
        lines[keptLine.line] = QString::fromLatin1(keptLine.text);
    return lines;
}

void RecordingBuilder::fillTimesAndCurrents()
{
    const std::vector<int> times = timeline(plan, kept, noise);
    const Curve held = withKept(
        plan.current, kept, [](const Tervox3Data &d) { return toMilli(d.current); }, RampEnd);
    const Milli amplitude = toMilli(plan.currentNoise);
    for (int line = 0; line < plan.lineCount; ++line) {
        const int time = times[line];
        Milli current = 0;
        if (time >= RampEnd)
            current = valueAt(held, time);
        else if (time >= RampStart)
            current = toMilli(plan.ramp[(time - RampStart) / RampInterval]);
        values[line].time = time;
        if (current <= 0)
            continue;
        // The charger reports a level it has just set without ripple; the noise is
        // drawn all the same, so that the other lines keep their share of the sequence.
        const Milli jitter = noise.jitter(amplitude);
        values[line].current = toUnits(isRampLevelStart(time) ? current : current + jitter);
    }
}

// The charge counted by the charger: current integrated over time, scaled between
// the kept lines so that it meets their counts.
void RecordingBuilder::fillEnergy()
{
    std::vector<qint64> charge(plan.lineCount, 0); // twice the mA s, trapezoids
    for (int line = 1; line < plan.lineCount; ++line) {
        const LineValues &a = values[line - 1];
        const LineValues &b = values[line];
        charge[line] = charge[line - 1] + qint64(a.current + b.current) * (b.time - a.time);
    }
    for (size_t k = 1; k < kept.size(); ++k) {
        const Sample &from = kept[k - 1];
        const Sample &to = kept[k];
        const qint64 span = charge[to.line] - charge[from.line];
        const qint64 gain = to.data.energy - from.data.energy;
        for (int line = from.line; line <= to.line; ++line) {
            const qint64 part = charge[line] - charge[from.line];
            values[line].energy
                = from.data.energy + int(span > 0 ? roundedQuotient(part * gain, span) : 0);
        }
    }
}

Milli RecordingBuilder::meanCell(const Tervox3Data &data) const
{
    return toMilli(cellSum(data)) / cellCount;
}

// Each cell's distance from the mean, through the kept lines; when charging evens
// the cells out, most of the initial spread is gone by settleTime.
std::vector<Curve> RecordingBuilder::cellOffsets() const
{
    std::vector<Curve> offsets(cellCount);
    for (int k = 0; k < cellCount; ++k) {
        const auto offset
            = [k, this](const Tervox3Data &d) { return toMilli(d.cellVoltage[k]) - meanCell(d); };
        offsets[k] = withKept({}, kept, offset);
        if (plan.settleTime <= 0)
            continue;
        const auto next = std::find_if(kept.begin(), kept.end(),
            [this](const Sample &s) { return s.data.time > plan.settleTime; });
        const Milli settled = (offset(kept.front().data) * (100 - SettledPercent)
                                  + offset(next->data) * SettledPercent)
            / 100;
        offsets[k].push_back({plan.settleTime, settled});
        offsets[k] = sorted(offsets[k]);
    }
    return offsets;
}

void RecordingBuilder::fillVoltages()
{
    if (!hasCells) {
        const Curve pack
            = withKept(plan.voltage, kept, [](const Tervox3Data &d) { return toMilli(d.voltage); });
        for (LineValues &v : values)
            v.voltage = clamped(valueAt(pack, v.time) + noise.jitter(PackNoise), plan.packRange);
        return;
    }
    const Curve mean
        = withKept(plan.voltage, kept, [this](const Tervox3Data &d) { return meanCell(d); });
    // The pack as the charger measures it differs a little from the sum of its cells.
    const Curve packOffset
        = withKept({}, kept, [](const Tervox3Data &d) { return toMilli(d.voltage - cellSum(d)); });
    const std::vector<Curve> offsets = cellOffsets();
    for (LineValues &v : values) {
        fillCells(v, valueAt(mean, v.time), offsets);
        int sum = 0;
        for (int k = 0; k < cellCount; ++k)
            sum += v.cells[k];
        v.voltage = clamped(
            toMilli(sum) + valueAt(packOffset, v.time) + noise.jitter(PackNoise), plan.packRange);
    }
}

void RecordingBuilder::fillCells(LineValues &line, Milli mean, const std::vector<Curve> &offsets)
{
    for (int k = 0; k < cellCount; ++k) {
        const Milli cell = mean + valueAt(offsets[k], line.time) + noise.jitter(CellNoise);
        line.cells[k] = clamped(cell, plan.cellRange);
    }
}

void RecordingBuilder::fillTemperatureAndResistance()
{
    const Curve temperature = withKept(
        plan.temperature, kept, [](const Tervox3Data &d) { return toMilli(d.temperature); });
    const Curve resistance = withKept(
        plan.resistance, kept, [](const Tervox3Data &d) { return toMilli(d.internalResistance); },
        ResistanceFrom);
    const Milli amplitude = toMilli(plan.temperatureNoise);
    for (LineValues &v : values) {
        v.temperature = clamped(
            valueAt(temperature, v.time) + noise.jitter(amplitude), plan.temperatureRange);
        if (!plan.resistance.empty() && v.time >= ResistanceFrom)
            v.resistance = clamped(valueAt(resistance, v.time) + noise.jitter(ResistanceNoise),
                {0, plan.resistanceMax});
    }
}

void RecordingBuilder::fillBalance()
{
    for (const BalanceCourse &course : plan.balance) {
        const Curve levels = toCurve(course.levels);
        for (int line = 0; line < plan.lineCount; ++line)
            values[line].balance[course.cell] = clamped(valueAt(levels, line), {0, FullBalance});
    }
}

QString RecordingBuilder::header(int line) const
{
    const char *header = plan.headers.front().header;
    for (const HeaderRange &range : plan.headers) {
        if (range.firstLine <= line)
            header = range.header;
    }
    return QLatin1String(header);
}

QString RecordingBuilder::text(int line) const
{
    const LineValues &v = values[line];
    QString text = header(line)
        + QString::asprintf(",%05d,%05d,%05d,%03d,%05d,%05d", v.time, v.voltage, v.current,
            v.temperature, v.energy, v.resistance);
    for (int k = 0; k < Tervox3Data::MaxCells; ++k) {
        const bool present = hasCells && k < cellCount;
        const int level = present ? v.balance[k] : 0;
        // The level is one character: '0' to '9' and ':' for 100 %.
        text += QString::asprintf(",%04d,%c", present ? v.cells[k] : 0, char('0' + level));
    }
    return text;
}

} // namespace

QStringList DemoRecordingGenerator::names()
{
    QStringList result;
    for (const Plan &plan : plans())
        result.append(QLatin1String(plan.name));
    return result;
}

QStringList DemoRecordingGenerator::lines(const QString &name)
{
    const Plan *plan = planFor(name);
    return plan ? RecordingBuilder(*plan).build() : QStringList();
}

QByteArray DemoRecordingGenerator::fileContent(const QString &name)
{
    QByteArray content;
    for (const QString &line : lines(name))
        content += line.toLatin1() + "\r\n";
    return content;
}
