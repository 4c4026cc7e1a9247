#include "fullreportoptionsdialog.h"

#include "appconfig.h"
#include "energybasereport.h"
#include "ui_fullreportoptionsdialog.h"
#include "utilsgui.h"

#include <QLayout>
#include <QPushButton>

FullReportOptionsDialog::FullReportOptionsDialog(EnergyBaseReport *report, QWidget *parent,
                                                 const QString &prefix)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_FullReportOptionsDialog>())
    , m_prefix(prefix)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this,
            &FullReportOptionsDialog::on_buttonBox_clicked);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (report) {
        for (const ReportItem &item : report->modules())
            m_ui->ItemList->add(item.title, item.icon, item.id, true);
    }
    m_ui->ItemList->setNoEmpty(true);
    m_ui->ItemList->setOrderAndVisible(
        AppConfig::instance()->keyValue<bool>(m_prefix + QStringLiteral("tabs")));

    const int frame = m_ui->ItemList->frameWidth();
    m_ui->ItemList->setMinimumSize(int(1.2 * m_ui->ItemList->sizeHintForColumn(0)) + 2 * frame,
                                   m_ui->ItemList->count() * (m_ui->ItemList->sizeHintForRow(0) + 8)
                                       + 2 * frame + 16);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    centerWindowOnDesktop(this);
}

FullReportOptionsDialog::~FullReportOptionsDialog() = default;

QStringList FullReportOptionsDialog::modules() const
{
    QStringList ids;
    for (const auto &entry : m_ui->ItemList->order()) {
        if (entry.second)
            ids.append(entry.first);
    }
    return ids;
}

void FullReportOptionsDialog::on_buttonBox_clicked(QAbstractButton *button)
{
    if (m_ui->buttonBox->buttonRole(button) != QDialogButtonBox::AcceptRole)
        return;
    AppConfig::instance()->setKeyValue<bool>(m_prefix + QStringLiteral("tabs"), m_ui->ItemList->order());
    accept();
}
