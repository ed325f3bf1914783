/*
 * The pack history page. setEntries() stores all processes and refills the pack combo from
 * PackHistoryModel::labels(). packChosen() has the model filter the processes to the chosen label
 * and charts the model's history. It runs on each change of the combo's text, and once after each
 * refill.
 */
#include "packhistoryview.h"

#include "packhistorychart.h"
#include "packhistorymodel.h"
#include "ui_packhistoryview.h"

#include <QHeaderView>

PackHistoryView::PackHistoryView(QWidget *parent)
    : QWidget(parent)
    , form(new Ui::PackHistoryView)
    , m_model(new PackHistoryModel(this))
{
    // The chart is made after setupUi, since the plot it fills exists only from then on.
    form->setupUi(this);
    form->historyTable->setModel(m_model);
    form->historyTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    form->historyTable->verticalHeader()->hide();
    m_chart.reset(new PackHistoryChart(form->historyPlot));
    // Typing or choosing a pack both change the text, and either one refilters.
    connect(form->packCombo, &QComboBox::currentTextChanged, this, &PackHistoryView::packChosen);
}

PackHistoryView::~PackHistoryView()
{
    delete form;
}

void PackHistoryView::setEntries(const QVector<ProcessEntry> &entries)
{
    m_entries = entries;
    const QString current = currentPack();
    const QStringList labels = PackHistoryModel::labels(entries);
    {
        // The blocker keeps clear() and addItems() from calling packChosen for each intermediate
        // item; it is called once below.
        const QSignalBlocker blocker(form->packCombo);
        form->packCombo->clear();
        form->packCombo->addItems(labels);
        // When the chosen label has no processes any more, indexOf gives -1 and the first label is
        // chosen.
        form->packCombo->setCurrentIndex(qMax(labels.indexOf(current), 0));
    }
    // The hint shows only when no process has a label.
    form->packHint->setVisible(labels.isEmpty());
    packChosen();
}

void PackHistoryView::showPack(const QString &label)
{
    form->packCombo->setCurrentText(label);
}

QString PackHistoryView::currentPack() const
{
    return form->packCombo->currentText();
}

void PackHistoryView::packChosen()
{
    m_model->setEntries(m_entries, currentPack());
    // setHistory does not replot, so the replot follows here.
    m_chart->setHistory(m_model->history());
    form->historyPlot->replot();
}

QByteArray PackHistoryView::splitterState() const
{
    return form->historySplitter->saveState();
}

void PackHistoryView::restoreSplitterState(const QByteArray &state)
{
    form->historySplitter->restoreState(state);
}

QCustomPlot *PackHistoryView::plot() const
{
    return form->historyPlot;
}

QTableView *PackHistoryView::table() const
{
    return form->historyTable;
}
