// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_read.h"
#include "core/data/program_procedures.h"
#include "core/session/session_records.h"
#include "declarations/form_modules.h"
#include "declarations/forms_engine.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace qx::declarations {

namespace {

using qx::db::Params;

struct TPoleUPO {
    const char* Kolumna;
    const char* Etykieta;
};

// The receipt's columns as the module "UPO" prints them.
const TPoleUPO PolaUPO[] = {
    {"UID", "Numer referencyjny dokumentu"},
    {"NAZWAPODMIOTU", "Nazwa podmiotu przyjmującego dokument"},
    {"NIP", "NIP podatnika"},
    {"KODURZEDU", "Kod urzędu skarbowego"},
    {"KODFORMULARZA", "Kod formularza"},
    {"NAZWASTRUKTURYLOGICZNEJ", "Nazwa struktury logicznej"},
    {"SKROTDOKUMENTU", "Skrót złożonego dokumentu"},
    {"SKROTSTRUKTURY", "Skrót złożonej struktury"},
    {"DATAPRZYJECIA", "Data wpłynięcia dokumentu"},
    {"GODZINAPRZYJECIA", "Godzina wpłynięcia dokumentu"},
    {"STEMPELCZASOWYZDEKODOWANY", "Stempel czasu"},
    {"PRZYJETO", "Dokument przyjęto"},
};

class ModulUPO final : public ModulFormularza {
public:
    QList<TPoleFormularza> Pola() const override
    {
        QList<TPoleFormularza> p;
        int numer = 0;
        for (const auto& u : PolaUPO) {
            TPoleFormularza f;
            f.Id = QLatin1String(u.Kolumna);
            f.Etykieta = QString::fromUtf8(u.Etykieta);
            f.Sekcja = QStringLiteral("Urzędowe Poświadczenie Odbioru");
            f.Numer = QString::number(++numer);
            f.Wyliczane = true;
            p << f;
        }
        return p;
    }
    void Oblicz(const TKontekstFormularza&, TWartosciFormularza&, QList<TKomunikatFormularza>&) const override {}
};

QString bezKoncowychSpacji(QString t)
{
    while (!t.isEmpty() && t.back() == u' ')
        t.chop(1);
    return t;
}

} // namespace

qx::db::Result RV_D_DeklaracjaOdczyt(qx::db::Connection& c, const QVariantList& a)
{
    const int id = a.value(0).toInt();
    std::vector<QVariantList> wiersze;
    auto pola = c.exec(QStringLiteral("SELECT ID_POLA, WARTOSC FROM RV_ZAPIS_DEKLARACJI WHERE ID_DEKLARACJI = ? "
                                      "ORDER BY POLE_ODNOSNIKA, CASE WHEN ID_POLA = 'Formularz' THEN 0 ELSE 1 END, ID"),
                       Params(QVariantList{id}));
    for (; !pola.eof(); pola.next())
        wiersze.push_back({1, pola.value(0), pola.value(1), {}, {}, {}, {}, {}, {}, {}, {}});
    if (a.value(2).toInt() == 1) {
        QStringList kolumny;
        for (const auto& u : PolaUPO)
            kolumny << QLatin1String(u.Kolumna);
        auto upo = c.exec(QStringLiteral("SELECT ") + kolumny.join(QStringLiteral(", "))
                              + QStringLiteral(" FROM RV_DEKLARACJA WHERE ID = ?"),
                          Params(QVariantList{id}));
        if (!upo.eof()) {
            wiersze.push_back({1, QStringLiteral("Formularz"), QStringLiteral("UPO"), {}, {}, {}, {}, {}, {}, {}, {}});
            for (int i = 0; i < kolumny.size(); ++i)
                if (!upo.value(i).toString().trimmed().isEmpty())
                    wiersze.push_back({1, kolumny[i], upo.value(i), {}, {}, {}, {}, {}, {}, {}, {}});
        }
    }
    auto k = c.exec(QStringLiteral("SELECT Zrodlo, Typ, Nazwa, Tekst, Opis, Pole, Przycisk, Procedura "
                                   "FROM RV_D_KOMUNIKATY WHERE IDDeklaracji = ? ORDER BY ID"),
                    Params(QVariantList{id}));
    for (; !k.eof(); k.next())
        wiersze.push_back({2, {}, {}, k.value(0), k.value(1), k.value(2), k.value(3), k.value(4), k.value(5),
                           k.value(6), k.value(7)});
    return qx::db::Result::fromRows({QStringLiteral("Zestaw"), QStringLiteral("NazwaPola"),
                                     QStringLiteral("WartoscPola"), QStringLiteral("Zrodlo"), QStringLiteral("Typ"),
                                     QStringLiteral("Nazwa"), QStringLiteral("Tekst"), QStringLiteral("Opis"),
                                     QStringLiteral("Pole"), QStringLiteral("Przycisk"), QStringLiteral("Procedura")},
                                    std::move(wiersze));
}

void registerReceiptModule()
{
    ZarejestrujModulFormularza(QStringLiteral("UPO"), [] { return std::make_unique<ModulUPO>(); });
}

int OdczytajDeklaracje(qx::db::Connection& c, ISilnikFormularzy& silnik, int idDeklaracji, bool zUPO, bool drukuj,
                       const QString& listaDeklaracji)
{
    try {
        const qx::db::StatementsMayFail mayFail;
        auto w = c.exec(QStringLiteral("SELECT ID_WZORCA FROM RV_DEKLARACJA WHERE ID = ?"),
                        Params(QVariantList{idDeklaracji}));
        const int idWzorca = w.eof() ? 0 : w.value(0).toInt();
        QList<int> ids;
        if (listaDeklaracji.trimmed().isEmpty())
            ids << idDeklaracji;
        else
            for (const QString& t : listaDeklaracji.split(u','))
                if (bool ok = false; t.trimmed().toInt(&ok), ok)
                    ids << t.trimmed().toInt();
        const QString procedura = NazwaProcedury(QStringLiteral("RV_D_DeklaracjaOdczyt"));
        for (int id : ids) {
            auto r = c.exec(QStringLiteral("exec ") + procedura + QStringLiteral(" ?, ?, ?, ?"),
                            Params(QVariantList{id, AktualnyUzytkownik.Id, zUPO ? 1 : 0, drukuj ? 1 : 0}));
            for (; !r.eof(); r.next()) {
                if (r.value(0).toInt() == 1) {
                    const QByteArray nazwa = bezKoncowychSpacji(r.value(1).toString()).toUtf8();
                    const QByteArray wartosc = bezKoncowychSpacji(r.value(2).toString()).toUtf8();
                    if (nazwa == QByteArrayLiteral("Formularz"))
                        silnik.formsAddModule(wartosc);
                    else
                        silnik.formsAddValue(nazwa, wartosc);
                    continue;
                }
                QByteArray t[8];
                for (int i = 0; i < 8; ++i)
                    t[i] = r.value(3 + i).toString().toUtf8();
                silnik.formsAddMessage(t);
            }
        }
        return idWzorca;
    } catch (const qx::db::DbError&) {
        return 0;
    }
}

TZapytanieDeklaracji ZapytanieIstniejacychDeklaracji(int typ, int idPodatnika, int idDodatkowy, const QDate& od)
{
    const bool zPracownikiem = typ == 8 || typ == 20 || typ == 41;
    TZapytanieDeklaracji z;
    z.wartosci = {typ, idPodatnika, od};
    if (zPracownikiem)
        z.wartosci << idDodatkowy;
    z.sql = QStringLiteral("SELECT D.ID, D.DATA AS Data, D.NAZWA AS Nazwa, D.KOMENTARZ AS Komentarz, "
                           "D.WLASCIWA AS Wlasciwa FROM RV_DEKLARACJA D JOIN RV_WZORZEC_DEKLARACJI W "
                           "ON W.ID = D.ID_WZORCA WHERE W.TYP = ? AND D.ID_UDZIALOWCA = ? AND D.MIESIAC_ROK = ?")
            + (zPracownikiem ? QStringLiteral(" AND D.ID_PRACOWNIKA = ?") : QString())
            + QStringLiteral(" ORDER BY D.WLASCIWA DESC, D.DATA DESC");
    return z;
}

} // namespace qx::declarations
