#pragma once

// The login dialog's language list. Every name shows whole, yet the names are measured only where
// they are drawn anyway: the box fits the current name, and the list is sized when it opens.
// Measuring all of them when the dialog appears would load a font for every script (Chinese,
// Korean, Arabic, Greek...), which takes longer than building and showing the whole dialog.

#include <QComboBox>

class LanguageBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageBox(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitCurrentName();
    void fitListToNames();
};
