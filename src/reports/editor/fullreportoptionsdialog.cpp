#include "fullreportoptionsdialog.h"

#include "appconfig.h"
#include "energybasereport.h"
#include "ui_fullreportoptionsdialog.h"
#include "utilsgui.h"

#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

// The height the dialog's screen leaves its list: the screen's free area less the window's frame
// and the rest of the dialog.
int listRoom(QDialog *dialog, const QWidget *below)
{
    QScreen *screen = getActiveScreen(dialog);
    if (!screen)
        screen = dialog->screen();
    if (!screen)
        return QWIDGETSIZE_MAX;
    // A window manager's title bar and border, known only once the dialog is shown.
    const int frameRoom = 32;
    const QMargins margins = dialog->layout()->contentsMargins();
    return screen->availableGeometry().height() - frameRoom - margins.top() - margins.bottom()
        - dialog->layout()->spacing() - below->sizeHint().height();
}

} // namespace

FullReportOptionsDialog::FullReportOptionsDialog(EnergyBaseReport *report, QWidget *parent,
                                                 const QString &prefix)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_FullReportOptionsDialog>())
    , m_prefix(prefix)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    QStringList offered;
    if (report) {
        for (const ReportItem &item : report->modules()) {
            m_ui->ItemList->add(item.title, item.icon, item.id, true);
            offered.append(item.id);
        }
    }
    m_ui->ItemList->setNoEmpty(true);
    // The list places each stored entry at its own position: the entries of modules this report
    // does not offer would push the others out of their order.
    QList<QPair<QString, bool>> stored;
    for (const auto &entry : AppConfig::instance()->keyValue<bool>(m_prefix + QStringLiteral("tabs")))
        if (offered.contains(entry.first))
            stored.append(entry);
    m_ui->ItemList->setOrderAndVisible(stored);

    ItemOrderList *list = m_ui->ItemList;
    const int frame = list->frameWidth();
    const int row = list->sizeHintForRow(0);
    int width = int(1.2 * list->sizeHintForColumn(0)) + 2 * frame;
    int height = list->count() * (row + 8) + 2 * frame + 16;
    // Every module at once may need more height than the screen has (the window could not be moved
    // to its OK button): the list then shows as many whole rows as fit, and scrolls to the others
    // with room beside them for its scroll bar.
    const int room = listRoom(this, m_ui->buttonBox);
    if (height > room && row > 0) {
        const int rows = qMin(list->count(), qMax(3, (room - 2 * frame) / row));
        height = rows * row + 2 * frame;
        if (rows < list->count())
            width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    }
    list->setMinimumSize(width, height);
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
    const QString key = m_prefix + QStringLiteral("tabs");
    AppConfig *config = AppConfig::instance();
    config->setKeyValue<bool>(key, mergedOrder(config->keyValue<bool>(key), m_ui->ItemList->order()));
    accept();
}

QList<QPair<QString, bool>> FullReportOptionsDialog::mergedOrder(const QList<QPair<QString, bool>> &stored,
                                                                 const QList<QPair<QString, bool>> &shown)
{
    QList<QPair<QString, bool>> merged = shown;
    const auto indexOf = [&merged](const QString &id) {
        for (int i = 0; i < merged.size(); ++i)
            if (merged.at(i).first == id)
                return i;
        return -1;
    };
    // A module this report did not offer keeps its place behind the module it followed before.
    int after = -1;
    for (const auto &entry : stored) {
        const int at = indexOf(entry.first);
        if (at >= 0) {
            after = at;
            continue;
        }
        merged.insert(after + 1, entry);
        after += 1;
    }
    return merged;
}
