// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program walk needs to press the commands inside windows: the
// message answers of a user who cancels, the commands it skips, and the
// class and subsystem of a window.
#include "core/messages/message_box_flags.h"
#include "core/messages/message_presenter.h"
#include "core/messages/recording_presenter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace qx::test {

// The message boxes of a pressed window's commands are recorded and
// answered as a user who cancels: Cancel, No, Abort. Closing the window
// itself answers a question to save with No.
class Odmawiajacy final : public MessagePresenter {
public:
    explicit Odmawiajacy(RecordingPresenter& zapis) : zapis_(zapis), poprzedni_(setMessagePresenter(this)) {}
    ~Odmawiajacy() override { setMessagePresenter(poprzedni_); }
    Odmawiajacy(const Odmawiajacy&) = delete;
    Odmawiajacy& operator=(const Odmawiajacy&) = delete;

    enum Tryb { Zwykly, Anuluj, Zamknij };
    Tryb tryb = Zwykly;

    int show(const QString& text, const QString& caption, int flags) override
    {
        const int zwykla = zapis_.show(text, caption, flags);
        if (tryb == Zwykly)
            return zwykla;
        switch (flags & MB_TYPEMASK) {
        case MB_OKCANCEL:
        case MB_RETRYCANCEL: return IDCANCEL;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        case MB_YESNOCANCEL: return tryb == Zamknij ? IDNO : IDCANCEL;
        case MB_YESNO: return IDNO;
        default: return IDOK;
        }
    }
    void focus(QObject* tabSheet, QObject* control) override { zapis_.focus(tabSheet, control); }

private:
    RecordingPresenter& zapis_;
    MessagePresenter* poprzedni_;
};

// Commands inside windows the walk does not press, by window title (empty:
// any window) and caption, each with its reason.
struct PominietyPrzycisk {
    const char* okno;
    const char* podpis;
    const char* powod;
};
inline const PominietyPrzycisk PominietePrzyciski[] = {
    {"", "Zapisz", "writes the record; the walk's forms are cancelled"},
    {"", "Anuluj", "closes the window, which the walk closes after the presses"},
    {"", "Zamknij", "closes the window, which the walk closes after the presses"},
    {"Zamykanie systemu QX-PeLtO", "Tak", "ends the program"},
};

inline bool pominiety(const QString& okno, const QString& podpis)
{
    for (const PominietyPrzycisk& p : PominietePrzyciski)
        if (podpis == QString::fromUtf8(p.podpis) && (!*p.okno || okno == QString::fromUtf8(p.okno)))
            return true;
    return false;
}

// The C++ class of a window, demangled (Qt's class name stops at the last
// class with its own meta-object).
inline QString klasaOkna(const QWidget* w)
{
    const char* nazwa = typeid(*w).name();
    int stan = 0;
    char* czytelna = abi::__cxa_demangle(nazwa, nullptr, nullptr, &stan);
    const QString k = QString::fromLatin1(stan == 0 ? czytelna : nazwa);
    std::free(czytelna);
    return k;
}

// The subsystem a window belongs to, by the source folder that declares its
// class: "7 vat". The program's sources are the ones this test sits in.
inline QString podsystemKlasy(const QString& klasa)
{
    static const QHash<QString, QString> klasy = [] {
        static const QHash<QString, int> numery = {
            {"core", 1},         {"platform", 1},   {"schema", 1},      {"framework", 2}, {"shell", 3},
            {"app", 3},          {"firms", 4},      {"dictionaries", 5}, {"book", 6},     {"vat", 7},
            {"book_browse", 8},  {"owners", 9},     {"declarations", 10}, {"assets", 11}, {"payroll", 12},
            {"vehicles", 13},    {"finance", 14},   {"reports", 15},    {"search", 16}};
        QHash<QString, QString> k;
        const QString src = QDir::cleanPath(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../.."));
        static const QRegularExpression deklaracja(QStringLiteral(R"(\bclass\s+(\w+)\s*(?:final\s*)?:)"));
        QDirIterator it(src, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            if (plik.contains(QStringLiteral("/tests/")))
                continue;
            QFile f(plik);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString folder = plik.mid(src.size() + 1).section(u'/', 0, 0);
            const QString opis = QString::number(numery.value(folder)) + u' ' + folder;
            for (const QRegularExpressionMatch& m : deklaracja.globalMatch(QString::fromUtf8(f.readAll())))
                k.insert(m.captured(1), opis);
        }
        return k;
    }();
    return klasy.value(klasa.section(QStringLiteral("::"), -1), QStringLiteral("?"));
}

} // namespace qx::test
