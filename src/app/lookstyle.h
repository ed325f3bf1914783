#ifndef LOOKSTYLE_H
#define LOOKSTYLE_H

#include <QColor>
#include <QProxyStyle>
#include <QString>
#include <QVector>

// The embedded look of the screens applied by the application's style: as each widget
// is polished, the rules of the embedded style sheet that select it set its font, its
// colours and its least height in code. The look is that of the sheet, pixel for pixel,
// without a style sheet engine matching every widget and drawing every control.
//
// Understood: selectors of type names, "#name" and [property="value"], joined by
// blanks (descendants); declarations "font: bold|normal", "font-size: Npx", "color",
// "background" / "background-color" and "min-height: Npx". A sheet with anything
// else is not for this style (parse() says so) and is installed as a style sheet.
class LookStyle : public QProxyStyle
{
    Q_OBJECT

public:
    struct Selector
    {
        // From the outermost widget to the one styled; each part may leave any empty.
        struct Part
        {
            QByteArray type;
            QString name;
            QByteArray property;
            QString value;
        };
        QVector<Part> parts;
        int specificity = 0;
    };
    struct Rule
    {
        QVector<Selector> selectors;
        int weight = -1; // QFont::Weight, -1 when not set
        int pixelSize = -1;
        QColor color;
        QColor background;
        int minimumHeight = -1;
    };

    // The rules of a sheet; false when the sheet holds anything this style cannot
    // apply (or is not valid).
    static bool parse(const QString &sheet, QVector<Rule> *rules);

    // base: the style that draws; the new style owns it.
    LookStyle(QStyle *base, QVector<Rule> rules);

    void polish(QWidget *widget) override;
    using QProxyStyle::polish;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    // The tabs of a tab bar given TabLook.
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
        const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
        const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
        const QWidget *widget) const override;
    QRect subElementRect(
        SubElement element, const QStyleOption *option, const QWidget *widget) const override;

    // Whether selector selects widget.
    static bool selects(const Selector &selector, const QWidget *widget);

private:
    static void applyRule(const Rule &rule, QWidget *widget);

    QVector<Rule> rules;
};

#endif // LOOKSTYLE_H
