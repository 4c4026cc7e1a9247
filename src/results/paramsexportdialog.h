#pragma once

// Gathers the sections of a full-scan table export; the export itself runs elsewhere.

#include <QDialog>

#include <memory>

class QAbstractButton;
class QCheckBox;

namespace Ui {
class ParamsExportDialog;
}

class ParamsExportDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ParamsExportDialog(QWidget *parent = nullptr);
    ~ParamsExportDialog() override;

    void removeCheck(const QString &name);
    void setCheckText(const QString &name, const QString &text);
    bool checked(const QString &name) const;

private slots:
    // Connected by name by the form.
    void on_buttonBox_clicked(QAbstractButton *button);

private:
    QCheckBox *check(const QString &name) const;

    std::unique_ptr<Ui::ParamsExportDialog> m_ui;
};
