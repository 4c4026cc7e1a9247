/*
 * Shows a modal dialog with two pixel boxes and hands back the chosen size. While the ratio option
 * is ticked, a change in one box recomputes the other from the proportions of the opening size,
 * and a shared flag stops that change from echoing back.
 */
#include "resizeimagedialog.h"

#include "dialogseam.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

ResizeImageDialog::ResizeImageDialog(QWidget *parent, QSize size)
    : QDialog(parent)
    , m_widthBox(new QSpinBox(this))
    , m_heightBox(new QSpinBox(this))
    , m_keepRatioBox(new QCheckBox(tr("Keep ratio"), this))
    , m_startSize(size)
{
    setWindowTitle(tr("Resize image"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setModal(true);
    setMaximumSize(300, 300);
    // The range comes before the values: a new QSpinBox stops at 99, so a width of 800 set first
    // would be cut to 99.
    for (QSpinBox *box : { m_widthBox, m_heightBox })
        box->setRange(1, MaxSide);
    m_widthBox->setValue(size.width());
    m_heightBox->setValue(size.height());
    m_keepRatioBox->setChecked(true);

    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(tr("Image width"), m_widthBox);
    form->addRow(tr("Image height"), m_heightBox);
    layout->addLayout(form);
    layout->addWidget(m_keepRatioBox);
    auto *buttons
        = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    connect(m_widthBox, qOverload<int>(&QSpinBox::valueChanged), this, &ResizeImageDialog::widthChanged);
    connect(m_heightBox, qOverload<int>(&QSpinBox::valueChanged), this, &ResizeImageDialog::heightChanged);
    // clicked() reacts to the user; a setChecked() from code does not refit the height.
    connect(m_keepRatioBox, &QCheckBox::clicked, this, &ResizeImageDialog::aspectChanged);
}

QSize ResizeImageDialog::getNewSize(QWidget *parent, QSize size)
{
    return askNewSize(parent, size).value_or(size);
}

std::optional<QSize> ResizeImageDialog::askNewSize(QWidget *parent, QSize size)
{
    ResizeImageDialog dialog(parent, size);
    if (DialogSeam::exec(&dialog) == QDialog::Accepted)
        return QSize(dialog.m_widthBox->value(), dialog.m_heightBox->value());
    return std::nullopt;
}

// Both sides of the opening size must be above 0 for the ratio to mean anything; otherwise the
// boxes do not follow each other (one would be forced to 0 and clamped to 1).
void ResizeImageDialog::widthChanged(int width)
{
    if (!m_keepRatioBox->isChecked() || m_updating || m_startSize.width() <= 0 || m_startSize.height() <= 0)
        return;
    // Without the flag, rounding would undo the typed value: from 100 x 33, width 50 gives height
    // 16, and the echo would set the width to 16 * 100 / 33 = 48.
    m_updating = true;
    // The product is 64-bit because the opening size is not limited to MaxSide; the division drops
    // the fraction and the box clamps the result.
    m_heightBox->setValue(int(qint64(width) * m_startSize.height() / m_startSize.width()));
    m_updating = false;
}

void ResizeImageDialog::heightChanged(int height)
{
    if (!m_keepRatioBox->isChecked() || m_updating || m_startSize.width() <= 0 || m_startSize.height() <= 0)
        return;
    m_updating = true;
    m_widthBox->setValue(int(qint64(height) * m_startSize.width() / m_startSize.height()));
    m_updating = false;
}

// Ticking keeps the width and refits the height to the opening ratio: opened with 800 x 600, boxes
// at 400 x 500 become 400 x 300.
void ResizeImageDialog::aspectChanged(bool value)
{
    if (value)
        widthChanged(m_widthBox->value());
}
