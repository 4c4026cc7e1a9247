/*
 * Lays out an erase hint, the picture area and OK / Cancel in one dialog; the edits stay in the
 * area, so after an accepted run the caller reads the picture from there.
 */
#include "editimagewindow.h"

#include "ellipse.h"
#include "imageareawidget.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

EditImageWindow::EditImageWindow(QWidget *parent)
    : QDialog(parent)
    , m_area(new ImageAreaWidget(this))
{
    setObjectName(QStringLiteral("EditImageWindow"));
    setWindowTitle(tr("Edit image"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Drag over the picture to erase stray glow."), this));
    // Stretch 1 against 0 for the others gives the picture the extra height.
    layout->addWidget(m_area, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void EditImageWindow::setImage(const QImage &image, const Ellipse &)
{
    m_area->setImage(image);
}
