#include "spheredialog.h"

#include "dialogplacement.h"
#include "lifestylewidget.h"
#include "ui_spheredialog.h"

SphereDialog::SphereDialog(const LifeStyleWidget *picture, int index, const QString &description,
                           const QString &norms, QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::SphereDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const LifeStyleItem item = picture ? picture->item(index) : LifeStyleItem {};
    m_ui->TitleLabel->setText(item.title + QStringLiteral(": %1%").arg(int(item.value)));
    m_ui->DescriptionLabel->setText(description);
    m_ui->NormsLabel->setText(QStringLiteral("<br>") + norms);
    m_ui->IconLabel->setPixmap(LifeStyleWidget::getSpherePixmap(item.pictureNumber, m_ui->IconLabel->size(),
                                                                devicePixelRatioF(),
                                                                DialogPlacement::isDark(this), false));

    m_ui->gridLayout->setAlignment(m_ui->IconLabel, Qt::AlignTop | Qt::AlignHCenter);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    DialogPlacement::centerOnScreen(this);
}

SphereDialog::~SphereDialog() = default;
