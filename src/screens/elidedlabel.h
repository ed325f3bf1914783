#ifndef ELIDEDLABEL_H
#define ELIDEDLABEL_H

#include <QLabel>

// A one-line label that never asks for more width than it is given: a text wider
// than the label is shown shortened with an ellipsis in the middle, so that both
// its start ("Connected to") and its end (the device name) stay in view. text()
// keeps the whole text.
class ElidedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedLabel(QWidget *parent = nullptr);
    ~ElidedLabel() override;

    // What the label shows at its present width.
    QString shownText() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};

#endif // ELIDEDLABEL_H
