// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ui/message_box_presenter.h"

#include "core/messages/message_box_flags.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace qx {
namespace {

struct ButtonSpec {
    const char* text;
    QMessageBox::ButtonRole role;
    int answer;
};

QList<ButtonSpec> buttonsFor(int flags)
{
    switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
        return {{"OK", QMessageBox::AcceptRole, IDOK}, {"Anuluj", QMessageBox::RejectRole, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{"Przerwij", QMessageBox::RejectRole, IDABORT},
                {"Ponów próbę", QMessageBox::AcceptRole, IDRETRY},
                {"Ignoruj", QMessageBox::DestructiveRole, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {{"Tak", QMessageBox::YesRole, IDYES}, {"Nie", QMessageBox::NoRole, IDNO},
                {"Anuluj", QMessageBox::RejectRole, IDCANCEL}};
    case MB_YESNO:
        return {{"Tak", QMessageBox::YesRole, IDYES}, {"Nie", QMessageBox::NoRole, IDNO}};
    case MB_RETRYCANCEL:
        return {{"Ponów próbę", QMessageBox::AcceptRole, IDRETRY},
                {"Anuluj", QMessageBox::RejectRole, IDCANCEL}};
    default:
        return {{"OK", QMessageBox::AcceptRole, IDOK}};
    }
}

QMessageBox::Icon iconFor(int flags)
{
    switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The button a box answers with when it is closed: Cancel, else No, else
// the only button there is.
int escapeIndex(const QList<ButtonSpec>& specs)
{
    for (int i = 0; i < specs.size(); ++i)
        if (specs[i].answer == IDCANCEL)
            return i;
    for (int i = 0; i < specs.size(); ++i)
        if (specs[i].answer == IDNO || specs[i].answer == IDABORT)
            return i;
    return specs.size() == 1 ? 0 : -1;
}

} // namespace

int MessageBoxPresenter::show(const QString& text, const QString& caption, int flags)
{
    QMessageBox box(iconFor(flags), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);

    const QList<ButtonSpec> specs = buttonsFor(flags);
    QHash<QAbstractButton*, int> answers;
    QList<QPushButton*> buttons;
    for (const ButtonSpec& spec : specs) {
        QPushButton* button = box.addButton(QString::fromUtf8(spec.text), spec.role);
        answers.insert(button, spec.answer);
        buttons.append(button);
    }
    const int defaultIndex = std::min<int>((flags & MB_DEFMASK) >> 8, int(buttons.size()) - 1);
    box.setDefaultButton(buttons.at(defaultIndex));
    const int escape = escapeIndex(specs);
    if (escape >= 0)
        box.setEscapeButton(buttons.at(escape));

    box.exec();
    if (QAbstractButton* clicked = box.clickedButton(); clicked && answers.contains(clicked))
        return answers.value(clicked);
    return escape >= 0 ? specs.at(escape).answer : OdpowiedzBezUzytkownika(flags);
}

void MessageBoxPresenter::focus(QObject* tabSheet, QObject* control)
{
    try {
        if (auto* page = qobject_cast<QWidget*>(tabSheet)) {
            for (QWidget* p = page->parentWidget(); p; p = p->parentWidget()) {
                if (auto* tabs = qobject_cast<QTabWidget*>(p)) {
                    if (tabs->indexOf(page) >= 0)
                        tabs->setCurrentWidget(page);
                    break;
                }
            }
        }
    } catch (...) {
    }
    try {
        if (auto* widget = qobject_cast<QWidget*>(control))
            widget->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

} // namespace qx
