/*
 * Draws a label's text shortened in the middle to whatever width the layout gives, and asks only
 * for one line's height. Painting and shownText() both measure against textRect(), so what is
 * reported is what is drawn.
 */
#include "elidedlabel.h"

#include <QPainter>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    // An ignored horizontal policy lets the layout make the label narrower than any text.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

ElidedLabel::~ElidedLabel() = default;

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, textRect().width());
}

// The height of one line of text; the width is whatever the layout gives.
QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QSize ElidedLabel::sizeHint() const
{
    return QSize(0, QLabel::sizeHint().height());
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, textRect(),
        QStyle::visualAlignment(layoutDirection(), alignment()), palette(), isEnabled(),
        shownText(), foregroundRole());
}

QRect ElidedLabel::textRect() const
{
    // The contents less the margin on every side.
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}
