#pragma once

// One sphere of the lifestyle picture: its picture, title and value, description and norm bands.

#include <QDialog>

#include <memory>

namespace Ui {
class SphereDialog;
}

class LifeStyleWidget;

class SphereDialog : public QDialog
{
    Q_OBJECT
public:
    SphereDialog(const LifeStyleWidget *picture, int index, const QString &description, const QString &norms,
                 QWidget *parent = nullptr);
    ~SphereDialog() override;

private:
    std::unique_ptr<Ui::SphereDialog> m_ui;
};
