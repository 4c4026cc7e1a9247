#pragma once

// The login dialog's language list. Every name shows whole, yet the names are measured only where
// they are drawn anyway: the box fits the current name, and the list is sized when it opens.
// Measuring all of them when the dialog appears would load a font for every script (Chinese,
// Korean, Arabic, Greek...), which takes longer than building and showing the whole dialog.
// The box asks for the room QComboBox gives under AdjustToMinimumContentsLengthWithIcon, computed
// here: setting that policy, or a contents length under it, makes QComboBox build its drop-down
// list (a window of seven widgets, each matched against the style sheet) at once, where it is
// otherwise built when the list first opens.

#include <QComboBox>
#include <QFont>
#include <QString>

class LanguageBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LanguageBox(QWidget *parent = nullptr);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Room for this many letters X besides the icon, as QComboBox::minimumContentsLength.
    int contentsLength() const { return m_contentsLength; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitCurrentName();
    void fitListToNames();

    // The name and font the box was last fitted to: filling the list reports every added row, yet
    // the current name changes only with the first, and measuring the same name again costs as
    // much as the first time.
    QString m_fittedName;
    QFont m_fittedFont;
    bool m_fitted = false;
    int m_contentsLength = 1;
};
