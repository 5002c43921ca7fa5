// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/import_from_firm.h"
#include "core/data/scoped.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/rights/rights.h"
#include "core/session/session_records.h"
#include "framework/browser/browser.h"
#include "framework/browser/object_nouns.h"
#include "framework/browser/record_operations.h"
#include "framework/parameter_list.h"
#include "framework/progress/progress.h"

namespace qx {

QString WybierzZInnejFirmy(const QString& prawo, const QString& kontekstFirm, int typ, int& ostatniaFirma,
                           QStringList& zaznaczone)
{
    SprawdzUprawnienie(prawo);
    if (ostatniaFirma == 0)
        ostatniaFirma = AktualnaFirma.Id;
    TListaParametrow::Dodaj(QStringLiteral("Kontekst"), kontekstFirm);
    const int idFirmy = SelectFromBrowser(3, QString::number(ostatniaFirma), nullptr, true, 0, nullptr).toInt();
    if (idFirmy == AktualnaFirma.Id) {
        PokazKomunikat(QStringLiteral("Musisz wybrać inną firmę niż aktualna !"), QStringLiteral("Uwaga !"),
                       MB_ICONINFORMATION | MB_OK);
        return {};
    }
    if (idFirmy == 0)
        return {};
    ostatniaFirma = idFirmy;
    TListaParametrow::Dodaj(QStringLiteral("InnaFirma"), idFirmy);
    const QString wybrany = SelectFromBrowser(typ, QStringLiteral("0"), nullptr, true, 0, &zaznaczone);
    return wybrany == QLatin1String("0") ? QString() : wybrany;
}

QStringList ImportujZInnejFirmy(TFBrowser& lista, const QString& wybrany, const QStringList& zaznaczone,
                                const OpisImportu& opis)
{
    QStringList id = zaznaczone;
    if (!id.isEmpty()) {
        QChar rodzaj;
        const QString noun = NazwaObiektu(opis.Typ, u'B', id.size() > 1, rodzaj);
        if (PokazKomunikat(QStringLiteral("Zaznaczono (") + QString::number(id.size()) + QStringLiteral(") ") + noun
                               + QStringLiteral("\nCzy dokonać importu ?"),
                           QStringLiteral("Pytanie"), MB_YESNO | MB_ICONQUESTION)
            != IDYES)
            return {};
    } else {
        id = {wybrany};
    }
    TWaitCursor czekaj;
    const bool postep = id.size() > 1;
    if (postep) {
        Postep().PokazZOpisem(QStringLiteral("Proszę czekać..."), int(id.size()), 1);
        Postep().UstawOpis1(opis.OpisPostepu);
        Postep().UstawOpis2(QString());
    }
    QStringList nowe;
    try {
        for (int i = 0; i < id.size(); ++i) {
            bool ok = false;
            const qlonglong k = id[i].trimmed().toLongLong(&ok);
            if (ok) {
                if (const auto n = opis.Importuj(k))
                    nowe << QString::number(*n);
            }
            if (postep)
                Postep().KrokZOpisem(QStringLiteral("Postęp : ") + QString::number(i + 1) + QStringLiteral(" z ")
                                     + QString::number(id.size()));
        }
    } catch (...) {
        if (postep)
            Postep().Ukryj();
        throw;
    }
    if (postep)
        Postep().Ukryj();
    const QString info = opis.Komunikat(int(id.size()), int(nowe.size()));
    if (!info.isEmpty())
        PokazKomunikat(info, QStringLiteral("Informacja"), MB_ICONINFORMATION | MB_OK);
    if (!nowe.isEmpty())
        lista.ZaznaczRekordy(nowe, true);
    return nowe;
}

} // namespace qx
