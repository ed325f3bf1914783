/*
 * Checks the program's embedded resources and the generated files kept in its source tree against
 * exact expectations. Helpers in the anonymous namespace read resources, split recordings into
 * lines or parsed records, and reduce a style sheet to a list of normalised rules, so the sheets
 * can be compared with one list built in code. Other tests measure images pixel by pixel, polish
 * widgets under each sheet, and check recordings for layout, headers, sample lines and plausible
 * values. The demo recording, launcher image and sound generators must reproduce the committed
 * files byte for byte. init clears the application style sheet before each test, so a sheet
 * applied in one test cannot change the next.
 */
#include "demorecordinggenerator.h"
#include "resourceimages.h"
#include "soundgenerator.h"
#include "tervox3data.h"

#include <QApplication>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>

namespace {

// Each recording line must have exactly this length once its CR LF is removed.
constexpr int LineLength = 158; // characters of a status line
// A recording's byte size must therefore be this many times its line count.
constexpr int LineBytes = 160;  // with CR LF

using HeaderRanges = QVector<QPair<int, QString>>; // first line, header

// A file that cannot be opened gives an empty array, so a missing resource fails the comparison
// that uses it.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString recordingPath(const QString &name)
{
    // For example "B04-7" becomes ":/files/B04-7.acp".
    return QStringLiteral(":/files/%1.acp").arg(name);
}

// The lines of an embedded recording without their CR LF; empty unless every line,
// the last one included, ends with CR LF.
QStringList recordingLines(const QString &name)
{
    // When a file ends in CR LF, the split leaves an empty last piece; a missing file gives a
    // single empty piece and so fails the size check below. A bare LF stays inside a line and
    // later fails the length check.
    QStringList lines
        = QString::fromLatin1(resource(recordingPath(name))).split(QStringLiteral("\r\n"));
    if (lines.size() < 2 || !lines.last().isEmpty())
        return {};
    // Drops the empty piece after the final CR LF, leaving only real lines.
    lines.removeLast();
    return lines;
}

// One line that fails to parse makes the whole result empty, and the callers' non-empty checks
// catch that.
QVector<Tervox3Data> parsedRecording(const QString &name)
{
    QVector<Tervox3Data> records;
    for (const QString &line : recordingLines(name)) {
        Tervox3Data data;
        if (!data.parse(line))
            return {};
        records.append(data);
    }
    return records;
}

QStringList sortedEntries(const QString &dir)
{
    // Sorting makes the comparison independent of the order in which the resource system lists
    // entries.
    QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// One rule of a style sheet as "selector {property: value; ...}", the declarations in
// their order and spacing made uniform; a rule written inside a comment, and so not
// in force, starts with "/* ". Comments holding no rule are left out.
QString ruleText(const QString &rule, bool commented)
{
    // The body runs from the first '{' to the last '}', so the selector is everything before that
    // first brace.
    const int open = rule.indexOf(QLatin1Char('{'));
    const int close = rule.lastIndexOf(QLatin1Char('}'));
    // The marker text can never match an expected rule, so a broken rule shows up verbatim in the
    // failure output.
    if (open < 0 || close < open)
        return QStringLiteral("<malformed: %1>").arg(rule);
    const QString body = rule.mid(open + 1, close - open - 1);
    QStringList declarations;
    // Empty pieces are skipped, so a trailing ';' adds nothing. For example "QLabel#x { color :
    // white ;font-size:24px; }" becomes "QLabel#x {color: white; font-size: 24px}".
    for (const QString &declaration : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString property = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
        // Section 1 onward keeps everything after the first colon, so a value that itself holds a
        // colon stays whole.
        const QString value = declaration.section(QLatin1Char(':'), 1).trimmed();
        // A piece with nothing before its colon, such as bare whitespace, is dropped.
        if (!property.isEmpty())
            declarations << property + QLatin1String(": ") + value;
    }
    // An empty body still yields "{}", as for the mainTabWidget rule in the expected list.
    return (commented ? QStringLiteral("/* ") : QString()) + rule.left(open).trimmed()
        + QLatin1String(" {") + declarations.join(QLatin1String("; ")) + QLatin1Char('}');
}

QStringList styleRules(const QString &sheet)
{
    QStringList rules;
    int at = 0;
    // Walks the sheet once. Whitespace is skipped, a comment is handled whole, and anything else
    // is read as a rule up to its closing brace.
    while (at < sheet.size()) {
        if (sheet.at(at).isSpace()) {
            ++at;
        } else if (QStringView(sheet).mid(at, 2) == QLatin1String("/*")) {
            const int end = sheet.indexOf(QLatin1String("*/"), at + 2);
            // Scanning stops at an unclosed comment, and a marker is added that no expected list
            // contains.
            if (end < 0)
                return rules << QStringLiteral("<unclosed comment>");
            const QString comment = sheet.mid(at + 2, end - at - 2);
            // Only comments holding a '{' are taken as disabled rules; plain remarks leave no
            // entry.
            if (comment.contains(QLatin1Char('{')))
                rules << ruleText(comment, true);
            at = end + 2;
        } else {
            // A rule ends at the first '}' after its start, so nested braces are not supported.
            const int end = sheet.indexOf(QLatin1Char('}'), at);
            if (end < 0)
                return rules << QStringLiteral("<unclosed rule>");
            // The slice includes the closing brace that ruleText looks for.
            rules << ruleText(sheet.mid(at, end - at + 1), false);
            at = end + 1;
        }
    }
    return rules;
}

// The rules of the large (application-vga.qss) or the small (application-qvga.qss)
// style sheet, in order.
QStringList expectedRules(bool large)
{
    // size(44, 24) gives "44px" for the large sheet and "24px" for the small one.
    const auto size
        = [large](int big, int small) { return QStringLiteral("%1px").arg(large ? big : small); };
    // Builds the bold coloured read-out rule shared by most labels; name and colour are inserted
    // as given.
    const auto readout = [&](const char *name, const char *colour, int big, int small) {
        return QStringLiteral("QLabel#%1 {font: bold; color: %2; font-size: %3}")
            .arg(QLatin1String(name), QLatin1String(colour), size(big, small));
    };
    // The list is compared element by element, so this order must match the order of the rules in
    // the sheet files.
    QStringList rules {
        QStringLiteral("/* QStackedWidget {background: black}"),
        QStringLiteral("/* QDialog#MainForm {background: black}"),
        QStringLiteral("QWidget#dataTlo {background: black}"),
        QStringLiteral("QWidget#graphTlo {background: black}"),
        QStringLiteral("QWidget#balancerTlo {background: black}"),
        QStringLiteral("QWidget#mainTabWidget {}"),
        QStringLiteral("/* QLabel#statusLabel {background: black}"),
        readout("dataType", "white", 44, 24),
        readout("dataMode", "white", 44, 24),
        readout("dataVoltage", "#00fc00", 44, 24),
        readout("dataCurrent", "#00feff", 44, 24),
        readout("dataBalancer", "#FF00FF", 44, 24),
        readout("dataTemp", "#f00", 44, 24),
        readout("dataBalancerPower", "#FF00FF", 38, 22),
        readout("dataResistance", "#f8e4e0", 38, 22),
        readout("dataTime", "#f8fc00", 44, 22),
        readout("dataEnergy", "#f8a400", 44, 22),
        readout("graphType", "white", 36, 22),
        readout("graphMode", "white", 36, 22),
        readout("graphVoltage", "#00fc00", 36, 22),
        QStringLiteral("QLabel#graphVoltageDelta {min-height: %1}").arg(size(28, 18)),
        readout("graphCurrent", "#00feff", 36, 22),
        readout("graphTime", "#f8fc00", 34, 18),
        readout("graphEnergy", "#f8a400", 34, 18),
        QStringLiteral("QLabel#graphLabel {color: white; font-size: %1}").arg(size(22, 11)),
        readout("balancerVoltage", "#00fc00", 24, 12),
        readout("balancerVoltageMin", "cyan", 24, 12),
        readout("balancerVoltageMax", "yellow", 24, 12),
        readout("balancerVoltageDelta", "white", 24, 12),
        readout("voltageVoltage", "#00fc00", 24, 12),
        readout("voltageVoltageMin", "cyan", 24, 12),
        readout("voltageVoltageMax", "yellow", 24, 12),
        readout("voltageVoltageDelta", "white", 24, 12),
        QStringLiteral("QWidget#voltageTlo {background: black}"),
        QStringLiteral("QLabel[voltageVol=\"true\"] {font: bold; color: white; font-size: %1}")
            .arg(size(22, 11)),
    };
    // The dialog rules differ between the sheets: the large one sets sizes for both dialogs, the
    // small one only makes the About labels bold.
    if (large) {
        rules << QStringLiteral("DialogSettings QLabel {font-size: 32px}")
              << QStringLiteral("DialogSettings QComboBox {height: 34px; font-size: 32px}")
              << QStringLiteral(
                     "DialogSettings QCheckBox {height: 34px; font-size: 32px; font: normal}")
              << QStringLiteral("DialogSettings QListWidget {height: 34px; font-size: 32px}")
              << QStringLiteral("DialogAbout QLabel {font-size: 38px; font: bold}")
              << QStringLiteral("DialogAbout#aboutVersion {font-size: 34px; font: bold}");
    } else {
        rules << QStringLiteral("DialogAbout QLabel {font: bold}");
    }
    return rules;
}

// What a label looks like once polished, which is what the tests compare.
struct LabelLook
{
    bool bold;
    int pixelSize;
    QColor colour;
};

// A read-out label inside its screen's panel, polished under the application's sheet.
LabelLook labelLook(const QString &panelName, const QString &labelName, bool voltageVol)
{
    // The label is a child of this stack-allocated panel and is deleted with it. The panel's
    // object name lets selectors that match descendants apply.
    QWidget panel;
    panel.setObjectName(panelName);
    auto *label = new QLabel(QStringLiteral("3.345"), &panel);
    // An empty name leaves the label unnamed; the cell-label rows rely on this, where only the
    // voltageVol property selector should match.
    if (!labelName.isEmpty())
        label->setObjectName(labelName);
    if (voltageVol)
        label->setProperty("voltageVol", true);
    // Polishing applies the current application style sheet without showing the widget.
    label->ensurePolished();
    // WindowText is the palette role that a sheet's color property sets on a QLabel.
    return {label->font().bold(), label->font().pixelSize(),
        label->palette().color(QPalette::WindowText)};
}

void applyStyleSheet(const QString &path)
{
    // A resource that cannot be read gives an empty sheet, which removes all styling.
    qApp->setStyleSheet(QString::fromUtf8(resource(path)));
}

// Mean colour of the pixels that are more opaque than not.
QColor meanOpaqueColour(const QImage &image)
{
    qint64 red = 0, green = 0, blue = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Pixels with alpha below 128 are left out, so soft edges do not pull the mean toward
            // their colour.
            if (c.alpha() < 128)
                continue;
            red += c.red();
            green += c.green();
            blue += c.blue();
            ++count;
        }
    }
    // When no pixel qualifies the result is an invalid QColor, which images() catches for a fully
    // transparent picture.
    return count ? QColor(int(red / count), int(green / count), int(blue / count)) : QColor();
}

// Counts every pixel with any opacity at all, a looser test than meanOpaqueColour's alpha
// threshold of 128.
int opaqueInRow(const QImage &image, int y)
{
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += image.pixelColor(x, y).alpha() > 0 ? 1 : 0;
    return count;
}

} // namespace

// Registering the type is what lets QFETCH and data columns carry the list of first-line and
// header pairs.
Q_DECLARE_METATYPE(HeaderRanges)

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void treeHoldsExactlyTheResourceFiles();
    void styleSheetFiles();
    void styleSheetRules_data();
    void styleSheetRules();
    void images_data();
    void images();
    void trendMarksShowOnBlack_data();
    void trendMarksShowOnBlack();
    void endOfProcessPicturesDifferByColour();

    void labelStyle_data();
    void labelStyle();
    void panelsAreBlack_data();
    void panelsAreBlack();

    void recordingLayout_data();
    void recordingLayout();
    void headerSequence_data();
    void headerSequence();
    void tellingLines_data();
    void tellingLines();
    void course_data();
    void course();
    void balancingLevels_data();
    void balancingLevels();

    void generatorReproducesCommittedFiles_data();
    void generatorReproducesCommittedFiles();
    void generatorKnowsOnlyTheFiveRecordings();

    void themeIcons_data();
    void themeIcons();
    void scalableIconIsTheSamePicture();
    void windowIconRowsAsGenerated();
    void sounds_data();
    void sounds();
    void soundsDifferFromEachOther();
};

// Qt Test calls this before every test function, so each test starts with no application style
// sheet.
void TestResources::init()
{
    qApp->setStyleSheet(QString());
}

void TestResources::treeHoldsExactlyTheResourceFiles()
{
    // The expected list is in sorted order, and an extra or missing file fails the comparison.
    QCOMPARE(sortedEntries(QStringLiteral(":/files")),
        QStringList({"B04-7.acp", "C04-7.acp", "C08-1.acp", "C12-7.acp", "D04-7.acp",
            "application-qvga.qss", "application-vga.qss", "nostyle.qss"}));
    QCOMPARE(sortedEntries(QStringLiteral(":/icons")),
        QStringList({"cancel.png", "error.png", "finish.png", "ic_launcher.ico", "launcher-64.rgba",
            "tervox3.png", "warning.png", "wdol.png", "wgore.png", "wnic.png"}));
}

void TestResources::styleSheetFiles()
{
    QFile empty(QStringLiteral(":/files/nostyle.qss"));
    QVERIFY(empty.open(QIODevice::ReadOnly));
    // nostyle.qss must exist and be empty.
    QCOMPARE(empty.size(), qint64(0));
    for (const QString &path : {QStringLiteral(":/files/application-qvga.qss"),
             QStringLiteral(":/files/application-vga.qss")}) {
        const QByteArray sheet = resource(path);
        QVERIFY2(sheet.size() > 2000, qPrintable(path));
        // Only the counts of braces are compared, not how they nest; styleSheetRules checks the
        // structure.
        QCOMPARE(sheet.count('{'), sheet.count('}'));
    }
}

void TestResources::styleSheetRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("size"); // bytes
    // The exact byte sizes pin each file, so even a whitespace change must also be made here.
    QTest::newRow("small") << QStringLiteral(":/files/application-qvga.qss") << false << 2897;
    QTest::newRow("large") << QStringLiteral(":/files/application-vga.qss") << true << 3279;
}

// Every rule in its place with its values, and the three rules kept in comments.
void TestResources::styleSheetRules()
{
    QFETCH(QString, path);
    QFETCH(bool, large);
    QFETCH(int, size);
    const QByteArray sheet = resource(path);
    QCOMPARE(sheet.size(), size);
    QCOMPARE(styleRules(QString::fromUtf8(sheet)), expectedRules(large));
}

void TestResources::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("ic_launcher") << QStringLiteral(":/icons/ic_launcher.ico") << QSize(48, 48);
    QTest::newRow("finish") << QStringLiteral(":/icons/finish.png") << QSize(64, 64);
    QTest::newRow("error") << QStringLiteral(":/icons/error.png") << QSize(64, 64);
    QTest::newRow("cancel") << QStringLiteral(":/icons/cancel.png") << QSize(64, 64);
    QTest::newRow("warning") << QStringLiteral(":/icons/warning.png") << QSize(64, 64);
    QTest::newRow("wgore") << QStringLiteral(":/icons/wgore.png") << QSize(7, 9);
    QTest::newRow("wdol") << QStringLiteral(":/icons/wdol.png") << QSize(7, 9);
    QTest::newRow("wnic") << QStringLiteral(":/icons/wnic.png") << QSize(7, 9);
    QTest::newRow("tervox3") << QStringLiteral(":/icons/tervox3.png") << QSize(182, 125);
}

void TestResources::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Reading through QImageReader gives its error string when decoding fails.
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    // QPixmap must load the file at the same size as QImage does.
    QCOMPARE(QPixmap(path).size(), size);
    // A valid mean colour proves that at least one pixel has alpha of 128 or more.
    QVERIFY(meanOpaqueColour(image).isValid());
}

void TestResources::trendMarksShowOnBlack_data()
{
    QTest::addColumn<QString>("path");
    // -1: the widest rows lie above the middle, 1: below it, 0: centred on it.
    QTest::addColumn<int>("widestRow");
    QTest::newRow("rising") << QStringLiteral(":/icons/wgore.png") << -1;
    QTest::newRow("falling") << QStringLiteral(":/icons/wdol.png") << 1;
    QTest::newRow("unchanged") << QStringLiteral(":/icons/wnic.png") << 0;
}

// On the black Graph panel: transparent around the mark, the mark itself bright.
// The head of an arrow (its widest row) lies on the side it points to.
void TestResources::trendMarksShowOnBlack()
{
    QFETCH(QString, path);
    QFETCH(int, widestRow);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(7, 9));
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Only fully transparent pixels are skipped; every other pixel must be bright in at
            // least one channel.
            if (c.alpha() == 0)
                continue;
            ++opaque;
            QVERIFY2(std::max({c.red(), c.green(), c.blue()}) >= 150,
                qPrintable(QStringLiteral("dark pixel at %1,%2").arg(x).arg(y)));
        }
    }
    // At least 5 pixels must be visible, and not all 63, so the background around the mark stays
    // transparent.
    QVERIFY(opaque >= 5);
    QVERIFY(opaque < 7 * 9);
    // Where the centre of the widest rows lies from the middle row.
    int width = 0;
    int rowSum = 0;
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int inRow = opaqueInRow(image, y);
        // A wider row restarts the sum, so only rows of the greatest width are counted; rows of
        // equal width are all included.
        if (inRow > width) {
            width = inRow;
            rowSum = rows = 0;
        }
        if (inRow == width) {
            rowSum += y;
            ++rows;
        }
    }
    // This is rows × (2 × mean row − 8) for a height of 9. A single widest row at y = 1 gives 2 −
    // 8 = −6, which lies above the middle; widest rows at 3 and 5 give 16 − 16 = 0, centred on it.
    const int offset = 2 * rowSum - (image.height() - 1) * rows; // in half rows, times rows
    QCOMPARE(offset < 0 ? -1 : (offset > 0 ? 1 : 0), widestRow);
}

// Completed green, error red, aborted orange: told apart at a glance.
void TestResources::endOfProcessPicturesDifferByColour()
{
    const auto hue = [](const char *path) {
        // The hue comes from the mean of the opaque pixels, so thin dark outlines count only in
        // proportion to their area.
        return meanOpaqueColour(QImage(QString::fromLatin1(path))).hsvHue();
    };
    const int finish = hue(":/icons/finish.png");
    const int error = hue(":/icons/error.png");
    const int cancel = hue(":/icons/cancel.png");
    const int warning = hue(":/icons/warning.png");
    // The accepted band for finish is 80–160 degrees, from yellow-green to green-cyan.
    QVERIFY2(finish >= 80 && finish <= 160, qPrintable(QString::number(finish)));
    // Amber: yellower than the orange of an aborted process.
    QVERIFY2(warning >= 42 && warning <= 60 && warning > cancel + 8,
        qPrintable(QStringLiteral("%1 %2").arg(warning).arg(cancel)));
    // Red hues wrap around 0, so both ends of the circle are accepted.
    QVERIFY2(error <= 15 || error >= 345, qPrintable(QString::number(error)));
    QVERIFY2(cancel >= 20 && cancel <= 50, qPrintable(QString::number(cancel)));
}

void TestResources::labelStyle_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("voltageVol");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<QColor>("colour");
    const QString small = QStringLiteral(":/files/application-qvga.qss");
    const QString large = QStringLiteral(":/files/application-vga.qss");
    // Every row made by this helper sets voltageVol to false; only the two cell-label rows below
    // set it to true.
    const auto row = [&](const char *name, const QString &sheet, const char *panel,
                         const char *label, bool bold, int pixelSize, const char *colour) {
        QTest::newRow(name) << sheet << QString::fromLatin1(panel) << QString::fromLatin1(label)
                            << false << bold << pixelSize << QColor(QLatin1String(colour));
    };
    row("small dataType", small, "dataTlo", "dataType", true, 24, "white");
    row("small dataMode", small, "dataTlo", "dataMode", true, 24, "white");
    row("small dataVoltage", small, "dataTlo", "dataVoltage", true, 24, "#00fc00");
    row("small dataCurrent", small, "dataTlo", "dataCurrent", true, 24, "#00feff");
    row("small dataBalancer", small, "dataTlo", "dataBalancer", true, 24, "#FF00FF");
    row("small dataTemp", small, "dataTlo", "dataTemp", true, 24, "#f00");
    row("small dataBalancerPower", small, "dataTlo", "dataBalancerPower", true, 22, "#FF00FF");
    row("small dataResistance", small, "dataTlo", "dataResistance", true, 22, "#f8e4e0");
    row("small dataTime", small, "dataTlo", "dataTime", true, 22, "#f8fc00");
    row("small dataEnergy", small, "dataTlo", "dataEnergy", true, 22, "#f8a400");
    row("small graphTime", small, "graphTlo", "graphTime", true, 18, "#f8fc00");
    row("small graphLabel", small, "graphTlo", "graphLabel", false, 11, "white");
    row("small balancerVoltageMin", small, "balancerTlo", "balancerVoltageMin", true, 12, "cyan");
    row("small voltageVoltageMax", small, "voltageTlo", "voltageVoltageMax", true, 12, "yellow");
    row("large dataVoltage", large, "dataTlo", "dataVoltage", true, 44, "#00fc00");
    row("large dataTime", large, "dataTlo", "dataTime", true, 44, "#f8fc00");
    row("large dataResistance", large, "dataTlo", "dataResistance", true, 38, "#f8e4e0");
    row("large graphLabel", large, "graphTlo", "graphLabel", false, 22, "white");
    // The cell label has no object name and is styled only through the voltageVol property
    // selector.
    QTest::newRow("small cell label") << small << QStringLiteral("voltageTlo") << QString() << true
                                      << true << 11 << QColor(Qt::white);
    QTest::newRow("large cell label") << large << QStringLiteral("voltageTlo") << QString() << true
                                      << true << 22 << QColor(Qt::white);
}

void TestResources::labelStyle()
{
    QFETCH(QString, sheet);
    QFETCH(QString, panel);
    QFETCH(QString, label);
    QFETCH(bool, voltageVol);
    QFETCH(bool, bold);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    // The unstyled look is taken before the sheet is applied, relying on init having cleared any
    // earlier sheet.
    const LabelLook unstyled = labelLook(panel, label, voltageVol);
    applyStyleSheet(sheet);
    const LabelLook look = labelLook(panel, label, voltageVol);
    QCOMPARE(look.bold, bold);
    QCOMPARE(look.pixelSize, pixelSize);
    QCOMPARE(look.colour, colour);
    // The expected values must differ from the unstyled defaults, so the test cannot pass with no
    // sheet in effect.
    QVERIFY(unstyled.pixelSize != pixelSize || unstyled.colour != colour);
}

void TestResources::panelsAreBlack_data()
{
    QTest::addColumn<QString>("panel");
    QTest::newRow("data") << QStringLiteral("dataTlo");
    QTest::newRow("graph") << QStringLiteral("graphTlo");
    QTest::newRow("balancer") << QStringLiteral("balancerTlo");
    QTest::newRow("voltage") << QStringLiteral("voltageTlo");
}

void TestResources::panelsAreBlack()
{
    QFETCH(QString, panel);
    // Only the small sheet is applied; its panel rules are the same as those in the large sheet's
    // expected list.
    applyStyleSheet(QStringLiteral(":/files/application-qvga.qss"));
    QWidget widget;
    widget.setObjectName(panel);
    // The widget needs a size so that grab() has pixels to sample at its centre.
    widget.resize(40, 30);
    QCOMPARE(widget.grab().toImage().pixelColor(20, 15), QColor(Qt::black));
    // This second widget has a name that no rule in the sheet selects, so its background must not
    // be black; this shows the black comes from the panel rules.
    QWidget other;
    other.setObjectName(QStringLiteral("ekranData"));
    other.resize(40, 30);
    QVERIFY(other.grab().toImage().pixelColor(20, 15) != QColor(Qt::black));
}

void TestResources::recordingLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("lastTime"); // s
    QTest::newRow("B04-7") << QStringLiteral("B04-7") << 62 << 303;
    QTest::newRow("C04-7") << QStringLiteral("C04-7") << 770 << 3794;
    QTest::newRow("D04-7") << QStringLiteral("D04-7") << 62 << 303;
    QTest::newRow("C12-7") << QStringLiteral("C12-7") << 179 << 835;
    QTest::newRow("C08-1") << QStringLiteral("C08-1") << 713 << 3556;
}

// 158 characters and CR LF a line, nothing else; every line parses; time from 0 in
// steps of mostly 5 s, never less than 1 s or more than 8 s; cells that are not
// there sent as "0000,0".
void TestResources::recordingLayout()
{
    QFETCH(QString, name);
    QFETCH(int, lineCount);
    QFETCH(int, lastTime);
    // Checking the exact size rules out a header, trailing bytes or a line of another length.
    QCOMPARE(resource(recordingPath(name)).size(), LineBytes * lineCount);
    const QStringList lines = recordingLines(name);
    QCOMPARE(lines.size(), lineCount);
    int nominalSteps = 0;
    Tervox3Data previous;
    for (int n = 0; n < lines.size(); ++n) {
        const QString &line = lines.at(n);
        QCOMPARE(line.size(), LineLength);
        Tervox3Data data;
        QVERIFY2(data.parse(line), qPrintable(QStringLiteral("line %1").arg(n)));
        QCOMPARE(data.flag2, '_');
        // Cell values are counted only when flag5 is 'B'; otherwise every cell pair must be zero.
        const int cells = data.flag5 == 'B' ? data.cellCount : 0;
        const QStringList fields = line.split(QLatin1Char(','));
        // Cell k occupies comma fields 7 + 2k and 8 + 2k, so this walks the unused cells up to
        // MaxCells.
        for (int k = cells; k < Tervox3Data::MaxCells; ++k) {
            QCOMPARE(fields.at(7 + 2 * k), QStringLiteral("0000"));
            QCOMPARE(fields.at(8 + 2 * k), QStringLiteral("0"));
        }
        if (n > 0) {
            const int step = data.time - previous.time;
            QVERIFY2(step >= 1 && step <= 8,
                qPrintable(QStringLiteral("line %1: %2 s").arg(n).arg(step)));
            // Counts the steps of exactly 5 s for the share check at the end.
            nominalSteps += step == 5 ? 1 : 0;
        }
        previous = data;
    }
    Tervox3Data first;
    QVERIFY(first.parse(lines.first()));
    QCOMPARE(first.time, 0);
    QCOMPARE(previous.time, lastTime);
    // More than three quarters of the steps must be 5 s. B04-7 has 61 steps, so 4 × count must
    // exceed 183, which means at least 46.
    QVERIFY2(nominalSteps * 4 > (lineCount - 1) * 3, qPrintable(QString::number(nominalSteps)));
}

void TestResources::headerSequence_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<HeaderRanges>("ranges");
    QTest::newRow("B04-7") << QStringLiteral("B04-7")
                           << HeaderRanges {{0, QStringLiteral("#04B07____B1")},
                                  {61, QStringLiteral("#04B07__M_B1")}};
    QTest::newRow("C04-7") << QStringLiteral("C04-7")
                           << HeaderRanges {{0, QStringLiteral("#04C07____B2")},
                                  {719, QStringLiteral("#04C07___EB2")},
                                  {769, QStringLiteral("#04C07__EEB2")}};
    QTest::newRow("D04-7") << QStringLiteral("D04-7")
                           << HeaderRanges {{0, QStringLiteral("#04D07_____1")},
                                  {61, QStringLiteral("#04D07__M__1")}};
    QTest::newRow("C12-7") << QStringLiteral("C12-7")
                           << HeaderRanges {{0, QStringLiteral("#12C07____B4")}};
    QTest::newRow("C08-1") << QStringLiteral("C08-1")
                           << HeaderRanges {{0, QStringLiteral("#08C01_____4")},
                                  {646, QStringLiteral("#08C01___I_4")},
                                  {712, QStringLiteral("#08C01__EE_4")}};
}

void TestResources::headerSequence()
{
    QFETCH(QString, name);
    QFETCH(HeaderRanges, ranges);
    const QStringList lines = recordingLines(name);
    QVERIFY(!lines.isEmpty());
    for (int n = 0; n < lines.size(); ++n) {
        QString expected;
        for (const auto &range : ranges) {
            if (range.first <= n)
                expected = range.second;
        }
        // Only the first HeaderLength characters are compared; the rest of the line is checked
        // elsewhere.
        QCOMPARE(lines.at(n).left(Tervox3Data::HeaderLength), expected);
    }
}

void TestResources::tellingLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lineNumber");
    QTest::addColumn<QString>("line");
    // Each absent cell is sent as ",0000,0". Sixteen of them fill a line with no cell values to
    // 158 characters.
    const QString noCells = QStringLiteral(",0000,0").repeated(16);
    const QString fourEmpty = QStringLiteral(",0000,0").repeated(4);
    const QString twelveEmpty = QStringLiteral(",0000,0").repeated(12);
    QTest::newRow("B04-7 first")
        << QStringLiteral("B04-7") << 0
        << QStringLiteral(
               "#04B07____B1,00000,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0")
            + twelveEmpty;
    QTest::newRow("B04-7 last")
        << QStringLiteral("B04-7") << 61
        << QStringLiteral(
               "#04B07__M_B1,00303,13369,00000,193,00000,00000,3345,0,3340,0,3341,0,3343,0")
            + twelveEmpty;
    QTest::newRow("C04-7 first")
        << QStringLiteral("C04-7") << 0
        << QStringLiteral(
               "#04C07____B2,00000,11570,00000,227,00000,00000,2819,0,2890,0,2928,0,2927,0")
            + twelveEmpty;
    QTest::newRow("C04-7 first full balancing")
        << QStringLiteral("C04-7") << 704
        << QStringLiteral(
               "#04C07____B2,03520,13941,02296,197,02003,00051,3483,0,3484,0,3483,0,3502,:")
            + twelveEmpty;
    QTest::newRow("C04-7 last")
        << QStringLiteral("C04-7") << 769
        << QStringLiteral(
               "#04C07__EEB2,03794,14584,00247,195,02069,00064,3649,0,3651,0,3650,0,3644,0")
            + twelveEmpty;
    QTest::newRow("D04-7 first") << QStringLiteral(
        "D04-7") << 0 << QStringLiteral("#04D07_____1,00000,13364,00000,193,00000,00000") + noCells;
    QTest::newRow("D04-7 last") << QStringLiteral("D04-7") << 61
                                << QStringLiteral("#04D07__M__1,00303,12980,02294,196,00173,00000")
            + noCells;
    QTest::newRow("C12-7 first")
        << QStringLiteral("C12-7") << 0
        << QStringLiteral(
               "#12C07____B4,00000,34460,00000,209,00000,00000,2854,0,2847,0,2897,0,2831,0,"
               "2885,0,2887,0,2836,0,2874,0,2846,0,2876,0,2903,0,2852,0")
            + fourEmpty;
    QTest::newRow("C12-7 first balancing")
        << QStringLiteral("C12-7") << 127
        << QStringLiteral(
               "#12C07____B4,00635,41581,24998,304,03774,00088,3464,0,3456,0,3458,0,3456,0,"
               "3457,0,3460,0,3463,0,3461,0,3460,0,3464,0,3466,0,3474,1")
            + fourEmpty;
    QTest::newRow("C12-7 last")
        << QStringLiteral("C12-7") << 178
        << QStringLiteral(
               "#12C07____B4,00835,42774,02647,330,04459,00087,3562,0,3559,0,3562,0,3562,0,"
               "3561,0,3564,0,3563,0,3562,0,3563,0,3564,0,3564,0,3552,0")
            + fourEmpty;
    QTest::newRow("C08-1 first") << QStringLiteral(
        "C08-1") << 0 << QStringLiteral("#08C01_____4,00000,10083,00000,000,00000,00000") + noCells;
    QTest::newRow("C08-1 last") << QStringLiteral("C08-1") << 712
                                << QStringLiteral("#08C01__EE_4,03556,11515,01995,000,01758,00723")
            + noCells;
}

void TestResources::tellingLines()
{
    QFETCH(QString, name);
    QFETCH(int, lineNumber);
    QFETCH(QString, line);
    // Checks the expected string itself, so a mistyped row shows up as a wrong length.
    QCOMPARE(line.size(), LineLength);
    // value() gives an empty string for a line number past the end, so a short file fails the
    // comparison instead of asserting.
    QCOMPARE(recordingLines(name).value(lineNumber), line);
}

void TestResources::course_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("voltageMin"); // mV, whole recording
    QTest::addColumn<int>("voltageMax");
    QTest::addColumn<int>("fullCurrent"); // mA from 65 s on, until the current falls
    QTest::addColumn<int>("currentTolerance");
    QTest::addColumn<int>("temperatureMin"); // 0.1 degree Celsius
    QTest::addColumn<int>("temperatureMax");
    QTest::addColumn<int>("energy");        // mAh at the end
    QTest::addColumn<int>("resistanceMax"); // milliohms
    QTest::addColumn<int>("cellMin");       // mV, whole recording; 0: no bound stated
    QTest::addColumn<int>("cellMax");
    QTest::addColumn<int>("firstRaise"); // mA at 5 s exactly; -1: no value stated
    QTest::addColumn<int>("fullAt65");   // mA at 65 s exactly; -1: only the tolerance
    // B04-7 expects no current at all: the full current and its tolerance are 0, so the line at 65
    // s must read exactly 0.
    QTest::newRow("B04-7") << QStringLiteral("B04-7") << 13368 << 13370 << 0 << 0 << 190 << 196 << 0
                           << 0 << 3340 << 3346 << 0 << 0;
    QTest::newRow("C04-7") << QStringLiteral("C04-7") << 11570 << 14584 << 2296 << 1 << 195 << 236
                           << 2069 << 82 << 2819 << 3651 << 453 << 2296;
    QTest::newRow("D04-7") << QStringLiteral("D04-7") << 12980 << 13364 << 2293 << 1 << 193 << 196
                           << 173 << 0 << 0 << 0 << -1 << -1;
    QTest::newRow("C12-7") << QStringLiteral("C12-7") << 34460 << 42878 << 25000 << 5 << 208 << 330
                           << 4459 << 115 << 2831 << 0 << -1 << -1;
    QTest::newRow("C08-1") << QStringLiteral("C08-1") << 10083 << 11548 << 1995 << 1 << 0 << 0
                           << 1758 << 732 << 0 << 0 << -1 << 1995;
}

// Extremes of the whole recording, the current ramp, the energy counted as current
// over time, and the pack voltage as the sum of its cells.
void TestResources::course()
{
    QFETCH(QString, name);
    QFETCH(int, voltageMin);
    QFETCH(int, voltageMax);
    QFETCH(int, fullCurrent);
    QFETCH(int, currentTolerance);
    QFETCH(int, temperatureMin);
    QFETCH(int, temperatureMax);
    QFETCH(int, energy);
    QFETCH(int, resistanceMax);
    QFETCH(int, cellMin);
    QFETCH(int, cellMax);
    QFETCH(int, firstRaise);
    QFETCH(int, fullAt65);
    const QVector<Tervox3Data> records = parsedRecording(name);
    QVERIFY(!records.isEmpty());
    // The field is passed as a pointer to member, so one lambda can find the minimum or maximum of
    // any qint32 column.
    const auto extreme = [&records](qint32 Tervox3Data::*field, bool highest) {
        const auto less
            = [field](const Tervox3Data &a, const Tervox3Data &b) { return a.*field < b.*field; };
        return highest ? (*std::max_element(records.begin(), records.end(), less)).*field
                       : (*std::min_element(records.begin(), records.end(), less)).*field;
    };
    QCOMPARE(extreme(&Tervox3Data::voltage, false), voltageMin);
    QCOMPARE(extreme(&Tervox3Data::voltage, true), voltageMax);
    QCOMPARE(extreme(&Tervox3Data::temperature, false), temperatureMin);
    QCOMPARE(extreme(&Tervox3Data::temperature, true), temperatureMax);
    QCOMPARE(extreme(&Tervox3Data::internalResistance, true), resistanceMax);
    QCOMPARE(records.first().current, 0);
    QCOMPARE(records.first().internalResistance, 0);
    // The highest current anywhere must stay within the tolerance above the full current.
    QVERIFY(extreme(&Tervox3Data::current, true) <= fullCurrent + currentTolerance);
    QCOMPARE(records.last().energy, energy);
    // A firstRaise of −1 skips the check; otherwise the second record must lie at exactly 5 s and
    // carry that current.
    if (firstRaise >= 0) {
        QCOMPARE(records.at(1).time, 5);
        QCOMPARE(records.at(1).current, firstRaise);
    }

    double charge = 0;     // mAh: current integrated over time
    bool rampDone = false; // a line at 65 s carries the full current
    for (int n = 0; n < records.size(); ++n) {
        const Tervox3Data &data = records.at(n);
        // Every record at exactly 65 s must be within tolerance of the full current, and at least
        // one must exist for rampDone to be set.
        if (data.time == 65) {
            QVERIFY2(qAbs(data.current - fullCurrent) <= currentTolerance,
                qPrintable(QString::number(data.current)));
            if (fullAt65 >= 0)
                QCOMPARE(data.current, fullAt65);
            rampDone = true;
        }
        if (n > 0) {
            const Tervox3Data &before = records.at(n - 1);
            // Energy never falls from one record to the next.
            QVERIFY(data.energy >= before.energy);
            // Trapezoid rule: the mean current of two records times the seconds between them,
            // divided by 3600, gives mAh. For example 2296 mA held for 5 s adds 2296 × 5 / 3600 ≈
            // 3.19 mAh.
            charge += (before.current + data.current) / 2.0 * (data.time - before.time) / 3600;
        }
        // Only records with flag5 'B' carry cell voltages, so the checks on the sum and the bounds
        // apply to those alone.
        if (data.flag5 != 'B')
            continue;
        int sum = 0;
        for (int k = 0; k < data.cellCount; ++k) {
            sum += data.cellVoltage[k];
            // A bound of 0 in the data table means no bound is stated, so the check is skipped.
            if (cellMin)
                QVERIFY(data.cellVoltage[k] >= cellMin);
            if (cellMax)
                QVERIFY(data.cellVoltage[k] <= cellMax);
        }
        // The pack and the sum of its cells may differ by at most 1/400, which is 0.25 %: about 33
        // mV for a 13369 mV pack.
        QVERIFY2(qAbs(data.voltage - sum) * 400 <= data.voltage,
            qPrintable(
                QStringLiteral("line %1: pack %2, cells %3").arg(n).arg(data.voltage).arg(sum)));
    }
    QVERIFY(rampDone);
    // Recordings that count no energy are skipped, which also avoids dividing by a charge of zero.
    if (energy > 0) {
        const double ratio = energy / charge;
        // Recorded energy must agree with the integrated current to within 15 %.
        QVERIFY2(ratio > 0.85 && ratio < 1.15, qPrintable(QString::number(ratio)));
    }
}

void TestResources::balancingLevels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("firstLevel"); // first line with any balancing level, -1: none
    QTest::addColumn<int>("firstFull");  // first line with a cell at 100 %, -1: none
    QTest::newRow("B04-7") << QStringLiteral("B04-7") << -1 << -1;
    QTest::newRow("C04-7") << QStringLiteral("C04-7") << 696 << 704;
    QTest::newRow("C12-7") << QStringLiteral("C12-7") << 127 << -1;
}

void TestResources::balancingLevels()
{
    QFETCH(QString, name);
    QFETCH(int, firstLevel);
    QFETCH(int, firstFull);
    const QVector<Tervox3Data> records = parsedRecording(name);
    QVERIFY(!records.isEmpty());
    int level = -1;
    int full = -1;
    for (int n = 0; n < records.size(); ++n) {
        // Keeps the index of the first record with any balancing level; later records cannot move
        // it.
        if (level < 0 && records.at(n).maxCellBalance > 0)
            level = n;
        // Keeps the index of the first record with a cell at 100 %; −1 remains when there is none.
        if (full < 0 && records.at(n).maxCellBalance == 100)
            full = n;
    }
    QCOMPARE(level, firstLevel);
    QCOMPARE(full, firstFull);
}

void TestResources::generatorReproducesCommittedFiles_data()
{
    QTest::addColumn<QString>("name");
    // One row per name the generator knows, so every recording it produces is compared.
    for (const QString &name : DemoRecordingGenerator::names())
        QTest::newRow(qPrintable(name)) << name;
}

void TestResources::generatorReproducesCommittedFiles()
{
    QFETCH(QString, name);
    const QStringList generated = DemoRecordingGenerator::lines(name);
    const QStringList committed = recordingLines(name);
    QCOMPARE(generated.size(), committed.size());
    // Comparing line by line names the first line that differs; the comparison of file bytes below
    // also covers the CR LF endings.
    for (int n = 0; n < generated.size(); ++n)
        QVERIFY2(generated.at(n) == committed.at(n), qPrintable(QStringLiteral("line %1").arg(n)));
    QVERIFY(DemoRecordingGenerator::fileContent(name) == resource(recordingPath(name)));
}

void TestResources::generatorKnowsOnlyTheFiveRecordings()
{
    QCOMPARE(DemoRecordingGenerator::names(),
        QStringList({"B04-7", "C04-7", "D04-7", "C12-7", "C08-1"}));
    // Name lookup is case-sensitive, so a lower-case name yields nothing.
    QVERIFY(DemoRecordingGenerator::lines(QStringLiteral("b04-7")).isEmpty());
    QVERIFY(DemoRecordingGenerator::fileContent(QStringLiteral("X99-9")).isEmpty());
}

namespace {

// The theme icons and sounds are read from the source tree through this build-time path, not from
// the embedded resources.
const QString themeFolder = QStringLiteral(TERVOX3_SOURCE_DIR "/icons/hicolor/");
const QString appId = QStringLiteral("example.kavrin.Tervox3Monitor");

// Share of pixels whose alpha differs by more than a quarter between two images.
double alphaMismatch(const QImage &a, const QImage &b)
{
    // Pixel reads use the size of the first image, so the second must be at least as large.
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 64;
    }
    return double(differing) / (a.width() * a.height());
}

// The fields of a canonical 44-byte PCM header, in the order they are stored, followed by the
// samples.
struct WavFormat
{
    QByteArray riff, wave, fmt, data;
    quint32 fmtSize = 0;
    quint16 audioFormat = 0, channels = 0, blockAlign = 0, bits = 0;
    quint32 rate = 0, byteRate = 0, dataSize = 0;
    QVector<qint16> samples;
};

WavFormat readWav(const QByteArray &bytes)
{
    WavFormat wav;
    QDataStream in(bytes);
    // WAV stores its numbers little-endian, while QDataStream reads big-endian by default.
    in.setByteOrder(QDataStream::LittleEndian);
    // Reads the next four raw bytes as a chunk tag; the reads must stay in header order.
    auto tag = [&in] {
        QByteArray text(4, '\0');
        in.readRawData(text.data(), 4);
        return text;
    };
    quint32 riffSize = 0;
    wav.riff = tag();
    in >> riffSize;
    wav.wave = tag();
    wav.fmt = tag();
    in >> wav.fmtSize >> wav.audioFormat >> wav.channels >> wav.rate >> wav.byteRate
        >> wav.blockAlign >> wav.bits;
    wav.data = tag();
    in >> wav.dataSize;
    // Everything after the data header is read as signed 16-bit samples.
    while (!in.atEnd()) {
        qint16 sample = 0;
        in >> sample;
        wav.samples.append(sample);
    }
    return wav;
}

QByteArray committedSound(const QString &fileName)
{
    QFile file(QStringLiteral(TERVOX3_SOURCE_DIR "/sounds/") + fileName);
    // A sound that cannot be opened gives an empty array, which then fails the header comparisons.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestResources::themeIcons_data()
{
    QTest::addColumn<int>("size");
    // One row per generated size, named for example "48x48".
    for (int size : ResourceImages::themeSizes())
        QTest::addRow("%dx%d", size, size) << size;
}

// Each size is the embedded icon's picture drawn anew at that size, not a blurred copy.
void TestResources::themeIcons()
{
    QFETCH(int, size);
    // The path is hicolor/<size>x<size>/apps/ followed by the application id and ".png".
    const QImage committed(
        themeFolder + QStringLiteral("%1x%1/apps/").arg(size) + appId + QStringLiteral(".png"));
    QCOMPARE(committed.size(), QSize(size, size));
    QVERIFY(committed.hasAlphaChannel());
    const QImage drawn = ResourceImages::launcher(size);
    // Both images are converted to ARGB32 so alpha is compared the same way whatever format the
    // PNG decodes to; fewer than 1 % of pixels may differ.
    QVERIFY(alphaMismatch(committed.convertToFormat(QImage::Format_ARGB32),
                drawn.convertToFormat(QImage::Format_ARGB32))
        < 0.01);
    // Transparent corners, opaque middle: a battery, not a square.
    QCOMPARE(qAlpha(committed.pixel(0, 0)), 0);
    // The centre pixel must be fully opaque.
    QCOMPARE(qAlpha(committed.pixel(size / 2, size / 2)), 255);
    const QImage embedded(QStringLiteral(":/icons/ic_launcher.ico"));
    // Only the 48-pixel icon is compared with the embedded .ico, which images() requires to be 48
    // × 48.
    if (size == 48)
        QVERIFY(alphaMismatch(committed.convertToFormat(QImage::Format_ARGB32),
                    embedded.convertToFormat(QImage::Format_ARGB32))
            < 0.01);
}

void TestResources::scalableIconIsTheSamePicture()
{
    QSvgRenderer svg(
        themeFolder + QStringLiteral("scalable/apps/") + appId + QStringLiteral(".svg"));
    QVERIFY(svg.isValid());
    // The drawing is laid out on a 48 × 48 view box and rendering scales it up to the 128-pixel
    // target.
    QCOMPARE(svg.viewBox(), QRect(0, 0, 48, 48));
    QImage rendered(128, 128, QImage::Format_ARGB32);
    // Filled with transparency first, because a new QImage has undefined contents.
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    svg.render(&painter);
    // The painter is ended before the pixels are read, so all drawing has been done.
    painter.end();
    // Up to 2 % of pixels may differ from the generator's 128-pixel launcher.
    QVERIFY(alphaMismatch(
                rendered, ResourceImages::launcher(128).convertToFormat(QImage::Format_ARGB32))
        < 0.02);
}

// The window icon's rows are the generator's 64-pixel launcher, the same picture as
// the theme's PNG of that size, byte for byte.
void TestResources::windowIconRowsAsGenerated()
{
    const QByteArray committed = resource(QStringLiteral(":/icons/launcher-64.rgba"));
    // 64 × 64 pixels at 4 bytes each is 16384 bytes.
    QCOMPARE(committed.size(), 64 * 64 * 4);
    QVERIFY(committed == ResourceImages::windowIconRgba());
    // Converting to RGBA8888 stores each pixel as red, green, blue, alpha bytes, the same layout
    // as the raw file.
    const QImage theme
        = QImage(themeFolder + QStringLiteral("64x64/apps/") + appId + QStringLiteral(".png"))
              .convertToFormat(QImage::Format_RGBA8888);
    QCOMPARE(theme.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y) {
        // Each row is 256 bytes; comparing row by row names the first row that differs.
        QVERIFY2(memcmp(theme.constScanLine(y), committed.constData() + y * 64 * 4, 64 * 4) == 0,
            qPrintable(QStringLiteral("row %1").arg(y)));
    }
}

void TestResources::sounds_data()
{
    QTest::addColumn<QString>("fileName");
    for (const SoundGenerator::Entry &entry : SoundGenerator::all())
        QTest::newRow(qPrintable(entry.fileName)) << entry.fileName;
}

void TestResources::sounds()
{
    QFETCH(QString, fileName);
    const QByteArray committed = committedSound(fileName);
    const WavFormat wav = readWav(committed);
    QCOMPARE(wav.riff, QByteArray("RIFF"));
    QCOMPARE(wav.wave, QByteArray("WAVE"));
    QCOMPARE(wav.fmt, QByteArray("fmt "));
    QCOMPARE(wav.fmtSize, quint32(16));
    QCOMPARE(wav.audioFormat, quint16(1)); // PCM
    QCOMPARE(wav.channels, quint16(1));
    QCOMPARE(wav.rate, quint32(44100));
    QCOMPARE(wav.byteRate, quint32(88200));
    QCOMPARE(wav.blockAlign, quint16(2));
    QCOMPARE(wav.bits, quint16(16));
    QCOMPARE(wav.data, QByteArray("data"));
    // The data size is the file size minus the 44-byte header.
    QCOMPARE(wav.dataSize, quint32(committed.size() - 44));
    // Mono 16-bit audio has two bytes per sample.
    QCOMPARE(wav.samples.size(), int(wav.dataSize / 2));

    // For example 44100 samples last 1 s.
    const double seconds = double(wav.samples.size()) / 44100;
    QVERIFY2(seconds > 0.3 && seconds < 1.5, qPrintable(QString::number(seconds)));
    int peak = 0;
    for (qint16 sample : wav.samples)
        peak = std::max(peak, std::abs(int(sample)));
    // Peak level relative to full scale. The accepted range from −3.3 to −2.9 dB means a peak of
    // about 22400 to 23460.
    const double peakDb = 20 * std::log10(peak / 32768.0);
    QVERIFY2(peakDb > -3.3 && peakDb <= -2.9, qPrintable(QString::number(peakDb)));
    // Faded in and out: the first and last milliseconds are near silence.
    const int last = int(wav.samples.size()) - 1;
    // The first three and the last two samples must stay below 300 in magnitude.
    for (int i : {0, 1, 2, last, last - 1})
        QVERIFY2(std::abs(wav.samples.at(i)) < 300, qPrintable(QString::number(i)));

    for (const SoundGenerator::Entry &entry : SoundGenerator::all()) {
        if (entry.fileName == fileName)
            QVERIFY2(entry.wav == committed, "regenerate with tervox3-resourcegen --sounds sounds");
    }
}

// Told apart by ear: different lengths and a different pitch where each begins.
void TestResources::soundsDifferFromEachOther()
{
    QVector<QVector<qint16>> all;
    // The three sounds are read from the source tree in a fixed order, and each is compared with
    // every other once.
    for (const char *name : {"end.wav", "aborted.wav", "error.wav"})
        all.append(readWav(committedSound(QLatin1String(name))).samples);
    // Zero crossings in the first 0.1 s: twice the frequency of the first note.
    auto crossings = [](const QVector<qint16> &samples) {
        int count = 0;
        // 4410 samples are 0.1 s at 44100 Hz. A tone of f Hz crosses zero about 0.2 × f times in
        // that span, for example 88 times at 440 Hz.
        for (int i = 1; i < 4410; ++i)
            count += (samples.at(i - 1) < 0) != (samples.at(i) < 0);
        return count;
    };
    for (int a = 0; a < all.size(); ++a) {
        for (int b = a + 1; b < all.size(); ++b) {
            QVERIFY(all.at(a).size() != all.at(b).size());
            // A difference of more than 10 crossings means the first notes differ by more than
            // about 50 Hz.
            QVERIFY(std::abs(crossings(all.at(a)) - crossings(all.at(b))) > 10);
        }
    }
}

// The full main creates a QApplication, which QLabel, style sheets and grab() need.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
