// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/form_modules.h"
#include <QCoreApplication>
#include <QHash>
#include <QThread>

namespace qx::declarations {

namespace {

QHash<QString, FabrykaModulu>& rejestr()
{
    static QHash<QString, FabrykaModulu> r;
    return r;
}

} // namespace

QString TKontekstFormularza::Polecenie(const QString& polecenie, const QString& a1, const QString& a2) const
{
    if (!Wywolanie)
        return {};
    QByteArray odpowiedz;
    // The program's answers read its session and may show a window.
    QCoreApplication* aplikacja = QCoreApplication::instance();
    if (aplikacja && QThread::currentThread() != aplikacja->thread())
        QMetaObject::invokeMethod(aplikacja, [&] { Wywolanie(polecenie, a1, a2, odpowiedz); },
                                  Qt::BlockingQueuedConnection);
    else
        Wywolanie(polecenie, a1, a2, odpowiedz);
    return QString::fromUtf8(odpowiedz);
}

void ZarejestrujModulFormularza(const QString& nazwaWzorca, FabrykaModulu fabryka)
{
    rejestr().insert(nazwaWzorca, std::move(fabryka));
}

bool JestModulFormularza(const QString& nazwaWzorca)
{
    return rejestr().contains(nazwaWzorca);
}

std::unique_ptr<ModulFormularza> UtworzModulFormularza(const QString& nazwaWzorca)
{
    auto f = rejestr().value(nazwaWzorca);
    return f ? f() : nullptr;
}

} // namespace qx::declarations
