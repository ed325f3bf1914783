/*
 * Tests the about dialog's form, picture and buttons, and ClickedLabel's clicked signal. The form
 * test compares the dialog's vertical column with a fixed widget order, the style's default
 * margins and spacing, and each label's text and alignment. The picture test also checks that
 * building the dialog loads no image plugin. The ClickedLabel tests show that the signal fires on
 * each press of any button and not on release. They also show it fires twice for a double click
 * and only after the label's own press handling has run.
 */
#include "clickedlabel.h"
#include "dialogabout.h"
#include "imageplugins.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

// Lets Qt::MouseButton serve as a data column in clickedOncePerPress_data.
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

const QString picturePath = QStringLiteral(":/icons/tervox3.png");

QLabel *label(const DialogAbout &dialog, const char *name)
{
    return dialog.findChild<QLabel *>(QLatin1String(name));
}

QPushButton *closeButton(const DialogAbout &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("pushButton"));
}

} // namespace

class TestDialogAbout : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void showsTheProductPicture();
    void closeButtonAccepts();
    void escapeRejects();

    void clickedOncePerPress_data();
    void clickedOncePerPress();
    void doubleClickEmitsTwice();
    void clickedAfterTheLabelHandledThePress();
};

void TestDialogAbout::form()
{
    DialogAbout dialog(nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("DialogAbout"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialog.size(), QSize(240, 290));

    // Top-to-bottom order of the widgets in the column.
    const QStringList order
        = {"label", "label_2", "label_3", "label_4", "aboutVersion", "pushButton"};
    auto *column = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(column);
    QCOMPARE(column->objectName(), QStringLiteral("verticalLayout"));
    // The toolkit's default spacing and margins.
    const QStyle *style = dialog.style();
    const auto metric
        = [&](QStyle::PixelMetric pm) { return style->pixelMetric(pm, nullptr, &dialog); };
    QCOMPARE(column->contentsMargins(),
        QMargins(metric(QStyle::PM_LayoutLeftMargin), metric(QStyle::PM_LayoutTopMargin),
            metric(QStyle::PM_LayoutRightMargin), metric(QStyle::PM_LayoutBottomMargin)));
    QCOMPARE(column->spacing(), metric(QStyle::PM_LayoutVerticalSpacing));
    QCOMPARE(column->count(), order.size());
    for (int i = 0; i < order.size(); ++i) {
        QCOMPARE(column->itemAt(i)->widget()->objectName(), order.at(i));
        // No widget has its own stretch or alignment; each keeps the layout's defaults.
        QCOMPARE(column->stretch(i), 0);
        QCOMPARE(column->itemAt(i)->alignment(), Qt::Alignment());
    }

    QCOMPARE(label(dialog, "label")->text(), QStringLiteral("Tervox 3 Charger"));
    QCOMPARE(label(dialog, "aboutVersion")->text(), QStringLiteral("version 2R10"));
    QCOMPARE(closeButton(dialog)->text(), QStringLiteral("&Close"));
    for (const char *name : {"label", "label_2", "label_3", "label_4", "aboutVersion"})
        QCOMPARE(label(dialog, name)->alignment(), Qt::AlignCenter);

    // The web addresses are text only, never links.
    const QMap<const char *, QString> addresses
        = {{"label_3", "https://kavrin.example"}, {"label_4", "https://tervox.example"}};
    for (auto it = addresses.cbegin(); it != addresses.cend(); ++it) {
        QLabel *address = label(dialog, it.key());
        QCOMPARE(address->text(), it.value());
        // Plain text with external links off, so an address never becomes a link.
        QCOMPARE(address->textFormat(), Qt::PlainText);
        QVERIFY(!address->openExternalLinks());
    }
}

void TestDialogAbout::showsTheProductPicture()
{
    QVERIFY2(QFile::exists(picturePath), "the product picture is missing from the resources");
    DialogAbout dialog(nullptr);
    // Opening the dialog maps none of Qt's image plugins; the plain reader below
    // does, which shows that the check sees them.
    QVERIFY(!imagePluginLoaded());
    const QPixmap expected(picturePath);
    QVERIFY(!expected.isNull());
    QVERIFY(imagePluginLoaded());

    QLabel *picture = label(dialog, "label_2");
    QVERIFY(picture->text().isEmpty());
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    // The label shows the same image as the resource read directly, and has no text.
    QCOMPARE(shown.toImage(), expected.toImage());
}

void TestDialogAbout::closeButtonAccepts()
{
    // As the about command shows it: no parent, above other windows.
    DialogAbout dialog(nullptr);
    // The stays-on-top flag is set before showing and must still be set after closing.
    dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(dialog.isVisible());

    // The Close button accepts: finished fires once with Accepted and the dialog hides.
    QTest::mouseClick(closeButton(dialog), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
}

void TestDialogAbout::escapeRejects()
{
    DialogAbout dialog(nullptr);
    dialog.show();
    // Escape goes through QDialog's default key handling, which rejects.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestDialogAbout::clickedOncePerPress_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestDialogAbout::clickedOncePerPress()
{
    QFETCH(Qt::MouseButton, button);

    ClickedLabel label(nullptr);
    label.setText(QStringLiteral("3.342 V"));
    QSignalSpy clicked(&label, &ClickedLabel::clicked);
    // The signal fires on press with no arguments, and not again on release.
    QTest::mousePress(&label, button);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(clicked.at(0).isEmpty());
    QTest::mouseRelease(&label, button);
    QCOMPARE(clicked.count(), 1);
    // A full click adds one more signal, for its press.
    QTest::mouseClick(&label, button);
    QCOMPARE(clicked.count(), 2);
}

void TestDialogAbout::doubleClickEmitsTwice()
{
    ClickedLabel label(nullptr);
    label.setText(QStringLiteral("3.342 V"));
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &ClickedLabel::clicked);
    // Through the window, as the window system delivers it: press, release, and a
    // second press that arrives as the double-click event.
    QTest::mouseDClick(label.windowHandle(), Qt::LeftButton, Qt::NoModifier, label.rect().center());
    // The first press and the double-click event each emit once, so two signals.
    QCOMPARE(clicked.count(), 2);
}

void TestDialogAbout::clickedAfterTheLabelHandledThePress()
{
    ClickedLabel label(nullptr);
    label.setText(QStringLiteral("hello world"));
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // With mouse selection on, the label handles presses itself, which clears the selection.
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.resize(300, 40);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    // Selects the first five characters.
    label.setSelection(0, 5);
    QVERIFY(label.hasSelectedText());

    // A press beside the text clears the selection in the label's own handler.
    QList<bool> selectedWhenClicked;
    connect(&label, &ClickedLabel::clicked, this,
        [&] { selectedWhenClicked << label.hasSelectedText(); });
    // At x 290, past the end of the left-aligned text in a 300-wide label.
    QTest::mousePress(&label, Qt::LeftButton, Qt::NoModifier, QPoint(290, 20));
    // The selection is already cleared when clicked fires, so the signal comes after the label's
    // own handling of the press.
    QCOMPARE(selectedWhenClicked, QList<bool>({false}));
}

QTEST_MAIN(TestDialogAbout)
#include "tst_dialogabout.moc"
