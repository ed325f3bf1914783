/*
 * A proxy style that applies a small subset of style sheet rules itself and draws the top tabs of
 * bars that TabLook is for. LookStyle::parse turns sheet text into Rules: comma-separated
 * selectors made of descendant parts, with declarations for font weight, pixel size, minimum
 * height, text colour and background. Any other syntax makes the parse fail. polish() matches each
 * widget against every rule, orders the matching rules by specificity and then by position, and
 * applies them to the widget's font, palette and minimum height. The style also hands out deferred
 * icons for overflow buttons, and replaces the shape, label box, spacing and size of looked tabs.
 */
#include "lookstyle.h"

#include "deferredicon.h"
#include "tablook.h"

#include <QFont>
#include <QPointer>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace {

QString withoutComments(QString sheet)
{
    for (int open = sheet.indexOf(QLatin1String("/*")); open >= 0;
         open = sheet.indexOf(QLatin1String("/*"), open)) {
        const int close = sheet.indexOf(QLatin1String("*/"), open + 2);
        sheet.remove(open, close < 0 ? sheet.size() - open : close + 2 - open);
    }
    return sheet;
}

bool isName(const QString &text)
{
    // Only letters, digits and underscores pass, and empty text is no name.
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_');
    });
}

// "Type#name[property="value"]", each part optional but one. Plain string work: the
// regular expression engine would cost its start-up for a handful of selectors.
bool parsePart(QString text, LookStyle::Selector::Part *part)
{
    // The attribute is stripped first, then the name, and the type is what is left. For example,
    // QLabel#title[role="big"] gives type QLabel, name title, property role and value big.
    const int bracket = text.indexOf(QLatin1Char('['));
    if (bracket >= 0) {
        if (!text.endsWith(QLatin1Char(']')))
            return false;
        const QString attribute = text.mid(bracket + 1, text.size() - bracket - 2);
        const int equals = attribute.indexOf(QLatin1Char('='));
        // With no '=', equals is -1 and quoted is the whole attribute; the equals < 0 test then
        // rejects it.
        const QString quoted = attribute.mid(equals + 1);
        if (equals < 0 || quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"'))
            || !quoted.endsWith(QLatin1Char('"')) || !isName(attribute.left(equals)))
            return false;
        part->property = attribute.left(equals).toLatin1();
        part->value = quoted.mid(1, quoted.size() - 2);
        text.truncate(bracket);
    }
    const int hash = text.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        part->name = text.mid(hash + 1);
        if (!isName(part->name))
            return false;
        text.truncate(hash);
    }
    if (!text.isEmpty() && !isName(text))
        return false;
    part->type = text.toLatin1();
    // At least one of type, name and property must be present.
    return !part->type.isEmpty() || !part->name.isEmpty() || !part->property.isEmpty();
}

bool parseSelector(const QString &text, LookStyle::Selector *selector)
{
    // Parts are split on white space, outermost first. Only the descendant combinator exists, so
    // '>' becomes a part of its own, which isName rejects.
    const QStringList parts = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString &part : parts) {
        LookStyle::Selector::Part parsed;
        if (!parsePart(part, &parsed))
            return false;
        // As style sheets count it: names, then properties, then types.
        selector->specificity += (parsed.name.isEmpty() ? 0 : 100)
            + (parsed.property.isEmpty() ? 0 : 10) + (parsed.type.isEmpty() ? 0 : 1);
        selector->parts << parsed;
    }
    return true;
}

int pixels(const QString &value)
{
    // Only whole, non-negative pixel counts such as "12px" pass. "12.5px", "-1px" and "12pt" give
    // -1, which the callers read as failure.
    if (!value.endsWith(QLatin1String("px")))
        return -1;
    bool ok = false;
    const int size = value.chopped(2).toInt(&ok);
    return ok && size >= 0 ? size : -1;
}

bool parseDeclaration(const QString &property, const QString &value, LookStyle::Rule *rule)
{
    // "font" accepts only the keywords bold and normal, not a full font shorthand.
    if (property == QLatin1String("font")) {
        if (value == QLatin1String("bold"))
            rule->weight = QFont::Bold;
        else if (value == QLatin1String("normal"))
            rule->weight = QFont::Normal;
        else
            return false;
        return true;
    }
    if (property == QLatin1String("font-size"))
        return (rule->pixelSize = pixels(value)) >= 0;
    if (property == QLatin1String("min-height"))
        return (rule->minimumHeight = pixels(value)) >= 0;
    if (property == QLatin1String("color")) {
        // QColor parses colour names and hex forms. Anything else is invalid and fails the whole
        // rule.
        rule->color = QColor(value);
        return rule->color.isValid();
    }
    if (property == QLatin1String("background") || property == QLatin1String("background-color")) {
        rule->background = QColor(value);
        return rule->background.isValid();
    }
    return false;
}

bool parseRule(const QString &selectors, const QString &body, LookStyle::Rule *rule)
{
    // Any bad selector in the comma list rejects the whole rule.
    for (const QString &text : selectors.split(QLatin1Char(','))) {
        LookStyle::Selector selector;
        if (!parseSelector(text, &selector))
            return false;
        rule->selectors << selector;
    }
    for (const QString &declaration : body.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Pieces made only of white space, such as the one after a final ';', survive
        // SkipEmptyParts and are skipped here.
        if (declaration.trimmed().isEmpty())
            continue;
        const int colon = declaration.indexOf(QLatin1Char(':'));
        if (colon < 0
            || !parseDeclaration(
                declaration.left(colon).trimmed(), declaration.mid(colon + 1).trimmed(), rule))
            return false;
    }
    return true;
}

bool partSelects(const LookStyle::Selector::Part &part, const QWidget *widget)
{
    if (!part.name.isEmpty() && widget->objectName() != part.name)
        return false;
    // inherits() also matches base classes, so the type QWidget selects any widget.
    if (!part.type.isEmpty() && !widget->inherits(part.type.constData()))
        return false;
    // Compared as text. An unset property gives an empty string, which matches only [p=""].
    if (!part.property.isEmpty()
        && widget->property(part.property.constData()).toString() != part.value)
        return false;
    return true;
}

} // namespace

bool LookStyle::parse(const QString &sheet, QVector<Rule> *rules)
{
    // Comments are dropped before braces are searched for, so a brace inside a comment does not
    // split a rule.
    const QString text = withoutComments(sheet);
    int from = 0;
    for (;;) {
        const int open = text.indexOf(QLatin1Char('{'), from);
        // Text after the last rule must be blank, or the whole sheet fails. Rules parsed before a
        // failure stay in *rules.
        if (open < 0)
            return text.mid(from).trimmed().isEmpty();
        // Bodies cannot nest: the first '}' after the '{' closes it.
        const int close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            return false;
        Rule rule;
        if (!parseRule(text.mid(from, open - from), text.mid(open + 1, close - open - 1), &rule))
            return false;
        *rules << rule;
        from = close + 1;
    }
}

LookStyle::LookStyle(QStyle *base, QVector<Rule> rules)
    : QProxyStyle(base)
    , rules(std::move(rules))
{
}

bool LookStyle::selects(const Selector &selector, const QWidget *widget)
{
    // The last part must match the widget itself. The earlier parts are matched moving outward
    // from its parent.
    if (!partSelects(selector.parts.last(), widget))
        return false;
    // Each outer part is some ancestor, outside the previous one's.
    const QWidget *ancestor = widget->parentWidget();
    for (int i = selector.parts.size() - 2; i >= 0; --i) {
        // For example, with QDialog QLabel on a label inside a frame inside a dialog, the frame
        // fails, the dialog matches and the selector holds.
        while (ancestor && !partSelects(selector.parts.at(i), ancestor))
            ancestor = ancestor->parentWidget();
        if (!ancestor)
            return false;
        // This steps past the matched ancestor, so two parts never match the same widget.
        ancestor = ancestor->parentWidget();
    }
    return true;
}

QIcon LookStyle::standardIcon(
    StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (standardIcon != SP_ToolBarHorizontalExtensionButton
        && standardIcon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // Only the overflow buttons of menu and tool bars ask for these; they are made
    // when such a button is first shown.
    const QPointer<QStyle> base = baseStyle();
    return QIcon(new DeferredIconEngine(
        [base, standardIcon] { return base ? base->standardIcon(standardIcon) : QIcon(); }));
}

namespace {

// A tab of a tab bar that has TabLook; the look is made for tabs along the top.
const QStyleOptionTab *lookedTab(const QStyleOption *option, const QWidget *widget)
{
    const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option);
    // Tabs of any other shape keep the base style's drawing.
    return tab && tab->shape == QTabBar::RoundedNorth && TabLook::isFor(widget) ? tab : nullptr;
}

} // namespace

void LookStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
    const QWidget *widget) const
{
    const QStyleOptionTab *tab = lookedTab(option, widget);
    if (tab && element == CE_TabBarTabShape) {
        TabLook::drawShape(painter, *tab);
        return;
    }
    if (tab && element == CE_TabBarTabLabel) {
        // The base style draws the label inside the look's contents box, with the palette TabLook
        // sets for a chosen or unchosen tab.
        QStyleOptionTab label(*tab);
        label.rect = TabLook::contentsRect(tab->rect);
        TabLook::configurePalette(&label.palette, tab->state & State_Selected);
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

int LookStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    switch (metric) {
    case PM_TabBarTabHSpace:
    case PM_TabBarTabVSpace:
    case PM_TabBarTabShiftHorizontal:
    case PM_TabBarTabShiftVertical:
        // The look's padding is the only space around the text; the chosen tab does
        // not move.
        if (TabLook::isFor(widget))
            return 0;
        break;
    default: break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize LookStyle::sizeFromContents(
    ContentsType type, const QStyleOption *option, const QSize &size, const QWidget *widget) const
{
    // Only top tabs of looked bars get TabLook's size. Others keep the base style's size.
    if (type == CT_TabBarTab && lookedTab(option, widget))
        return TabLook::tabSize(size);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

QRect LookStyle::subElementRect(
    SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    // A tab's text: its place in the tab the bar lays out, inside the look's box.
    const QStyleOptionTab *tab = lookedTab(option, widget);
    if (!tab || element != SE_TabBarTabText)
        return QProxyStyle::subElementRect(element, option, widget);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStyleOptionTab text(*tab);
    const int index = tab->tabIndex;
#else
    // Only the bar's own options say which tab they are for. A copy made to draw a
    // label holds the text's box already, as the style sheet engine takes it.
    const auto *indexed = qstyleoption_cast<const QStyleOptionTabV4 *>(option);
    if (!indexed)
        return QProxyStyle::subElementRect(element, option, widget);
    QStyleOptionTabV4 text(*indexed);
    const int index = indexed->tabIndex;
#endif
    const auto *bar = qobject_cast<const QTabBar *>(widget);
    // Falls back to the option's own rect when the widget is no tab bar or the index is -1.
    text.rect = TabLook::contentsRect(bar && index != -1 ? bar->tabRect(index) : tab->rect);
    return QProxyStyle::subElementRect(element, &text, widget);
}

void LookStyle::polish(QWidget *widget)
{
    // The base polish runs first, and the rules' changes come after it.
    QProxyStyle::polish(widget);
    // The more specific rule wins, then the later one, as in a style sheet.
    QVector<QPair<int, int>> chosen; // specificity, rule index
    for (int i = 0; i < rules.size(); ++i) {
        int best = -1;
        for (const Selector &selector : rules.at(i).selectors) {
            // Of a rule's selectors, only the most specific one that matches counts.
            if (selector.specificity > best && selects(selector, widget))
                best = selector.specificity;
        }
        if (best >= 0)
            chosen << qMakePair(best, i);
    }
    // Pairs sort by specificity, then by rule index, so more specific and later rules are applied
    // last and win. For example, (1, 3) and (102, 0) apply rule 3 first and rule 0 after it.
    std::stable_sort(chosen.begin(), chosen.end());
    for (const auto &choice : qAsConst(chosen))
        applyRule(rules.at(choice.second), widget);
}

// What a style sheet engine does with the same declarations: the font is the widget's
// own with the rule's weight and size; a colour is the text's in every state; a
// background fills the widget and is the window colour its children inherit.
void LookStyle::applyRule(const Rule &rule, QWidget *widget)
{
    if (rule.weight >= 0 || rule.pixelSize >= 0) {
        QFont font = widget->font();
        if (rule.weight >= 0) {
            // Giving a weight also resets the font style to upright.
            font.setStyle(QFont::StyleNormal);
            font.setWeight(QFont::Weight(rule.weight));
        }
        if (rule.pixelSize >= 0)
            font.setPixelSize(rule.pixelSize);
        widget->setFont(font);
    }
    if (rule.color.isValid() || rule.background.isValid()) {
        QPalette palette = widget->palette();
        if (rule.color.isValid()) {
            // The colour goes to the widget's foreground role and also to WindowText and Text, so
            // labels and text fields alike show it.
            palette.setColor(widget->foregroundRole(), rule.color);
            palette.setColor(QPalette::WindowText, rule.color);
            palette.setColor(QPalette::Text, rule.color);
        }
        if (rule.background.isValid()) {
            palette.setColor(widget->backgroundRole(), rule.background);
            palette.setColor(QPalette::Window, rule.background);
            // With this set, the widget paints its background role, which now holds the rule's
            // colour.
            widget->setAutoFillBackground(true);
        }
        widget->setPalette(palette);
    }
    // Sets only the minimum height. The maximum and the size policy are left as they were.
    if (rule.minimumHeight >= 0)
        widget->setMinimumHeight(rule.minimumHeight);
}
