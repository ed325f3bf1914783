#include "dialogabout.h"

#include "ui_dialogabout.h"

DialogAbout::DialogAbout(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogAbout)
{
    ui->setupUi(this);
    ui->aboutVersion->setText(tr("version 2R10"));
    connect(ui->pushButton, &QPushButton::clicked, this, &QDialog::accept);
}

DialogAbout::~DialogAbout()
{
    delete ui;
}
