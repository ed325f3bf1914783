/*
 * A QLabel that emits clicked() after each press it handles.
 */
#include "clickedlabel.h"

ClickedLabel::ClickedLabel(QWidget *parent)
    : QLabel(parent)
{
}

ClickedLabel::~ClickedLabel() = default;

void ClickedLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}
