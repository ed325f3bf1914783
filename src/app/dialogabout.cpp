#include "dialogabout.h"

#include "embeddedpng.h"
#include "ui_dialogabout.h"

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAbout)
{
    ui->setupUi(this);
    // Read by the built-in decoder: a form's picture would have every image plugin
    // offered the file first, and loaded.
    ui->label_2->setPixmap(EmbeddedPng::pixmap(QStringLiteral(":/icons/tervox3.png")));
    ui->aboutVersion->setText(tr("version 2R10"));
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
