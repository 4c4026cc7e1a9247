// The peer of the cold-start benchmark: a bare Qt Widgets program showing a three-field dialog.
// Like the program, it prints the monotonic clock (ns) once the dialog is on screen, then ends.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QDialog dialog;
    auto *layout = new QFormLayout(&dialog);
    layout->addRow(QStringLiteral("Server"), new QLineEdit(&dialog));
    layout->addRow(QStringLiteral("Login"), new QLineEdit(&dialog));
    auto *password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    layout->addRow(QStringLiteral("Password"), password);
    layout->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    QTimer::singleShot(0, &dialog, [&dialog] {
        std::printf("%lld\n", static_cast<long long>(QDeadlineTimer::current().deadlineNSecs()));
        std::fflush(stdout);
        dialog.reject();
    });
    dialog.exec();
    return 0;
}
