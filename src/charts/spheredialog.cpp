/*
 * Shows one sphere of the lifestyle picture with its value, description and norms in a dialog that
 * cannot be resized. The constructor does all the work, and its order matters: the contents
 * determine the size, the size decides whether the description must be narrowed, and centring
 * comes last.
 */
#include "spheredialog.h"

#include "dialogplacement.h"
#include "lifestylewidget.h"
#include "ui_spheredialog.h"

#include <QScreen>

SphereDialog::SphereDialog(const LifeStyleWidget *picture, int index, const QString &description,
                           const QString &norms, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::SphereDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A null picture or an index outside 0 to 5 gives an empty item, and the title then reads ":
    // 0%".
    const LifeStyleItem item = picture ? picture->item(index) : LifeStyleItem {};
    m_ui->TitleLabel->setText(item.title + QStringLiteral(": %1%").arg(int(item.value)));
    m_ui->DescriptionLabel->setText(description);
    m_ui->NormsLabel->setText(QStringLiteral("<br>") + norms);
    m_ui->IconLabel->setPixmap(LifeStyleWidget::getSpherePixmap(item.pictureNumber, m_ui->IconLabel->size(),
                                                                devicePixelRatioF(),
                                                                DialogPlacement::isDark(this), false));

    m_ui->gridLayout->setAlignment(m_ui->IconLabel, Qt::AlignTop | Qt::AlignHCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // On a narrow screen the description wraps in a narrower column, so that the dialog fits,
    // with room for a window frame, which is known only once the dialog is shown.
    if (const QScreen *screen = this->screen()) {
        const int frameRoom = 16;
        // Applies the layout now, so that the width measured next is that of the filled dialog. At
        // 820 pixels on a screen of 800 the excess is 820 + 16 - 800 = 36, and a description 400
        // wide is limited to 364.
        layout()->activate();
        const int over = frameGeometry().width() + frameRoom - screen->availableGeometry().width();
        if (over > 0) {
            QLabel *description = m_ui->DescriptionLabel;
            description->setMaximumWidth(
                qMax(description->minimumWidth(), description->sizeHint().width() - over));
        }
    }
    DialogPlacement::centerOnScreen(this);
}

SphereDialog::~SphereDialog() = default;
