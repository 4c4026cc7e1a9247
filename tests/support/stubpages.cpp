/*
 * Records the values and calls a window sends to a scan page and answers with expEnded when the
 * test calls endScan() or the Back button is clicked. The label shows the name last set when a
 * scan begins, so setUserName() has to come before beginNewExperiment().
 */
#include "stubpages.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StubNewScanPage::StubNewScanPage(QWidget *parent)
    : NewScanPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setTextFormat(Qt::PlainText); // holds the card's name
    layout->addWidget(m_label);
    auto *back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("StubBackButton"));
    layout->addWidget(back, 0, Qt::AlignCenter);
    connect(back, &QPushButton::clicked, this, [this] { endScan(false, true); });
}

void StubNewScanPage::beginNewExperiment(ExperimentTypes::Type mode)
{
    m_mode = mode;
    m_started = true;
    ++m_begins;
    m_label->setText(QStringLiteral("Scan page stand-in\n%1").arg(m_name));
}

void StubNewScanPage::endScan(bool iscalc, bool cancel)
{
    // Cleared before the signal goes out, so a directly connected slot that asks isExpStarted()
    // gets false.
    m_started = false;
    emit expEnded(iscalc, cancel);
}

StubVideoListPage::StubVideoListPage(QWidget *parent)
    : VideoListPage(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(QStringLiteral("Video list stand-in"), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
