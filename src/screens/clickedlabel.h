#ifndef CLICKEDLABEL_H
#define CLICKEDLABEL_H

#include <QLabel>

// A text label that also reports every mouse press on it.
class ClickedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ClickedLabel(QWidget *parent = nullptr);
    ~ClickedLabel() override;

signals:
    void clicked();

protected:
    // Emits clicked() once per press of any button, after the label's own handling
    // (text selection, links) has taken place.
    void mousePressEvent(QMouseEvent *event) override;
};

#endif // CLICKEDLABEL_H
