// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/declaration_services.h"
#include "core/data/data_module.h"
#include "core/data/query.h"
#include "core/history/history.h"
#include "core/messages/message_box_flags.h"
#include "core/messages/messages.h"
#include "core/session/session_records.h"
#include "core/settings/program_options.h"
#include "declarations/register_sums.h"
#include "framework/dialogs/information.h"
#include "platform/db/error.h"
#include <QRegularExpression>
#include <array>

namespace qx::declarations {

namespace {

using qx::db::Params;

struct StatusPapierowej {
    int Kod;
    const char* Nazwa;
};

// By the option's value; anything else is the first.
constexpr std::array<StatusPapierowej, 5> StatusyPapierowe{{{0, "Nie dotyczy"},
                                                            {800, "Robocza"},
                                                            {801, "Gotowa do zatwierdzenia"},
                                                            {803, "Zatwierdzona"},
                                                            {899, "Wysłana"}}};

QString literal(const QString& tekst)
{
    QString t = tekst;
    return u'\'' + t.replace(u'\'', QStringLiteral("''")) + u'\'';
}

QString bezKresek(const QString& nip)
{
    QString n = nip;
    return n.remove(u'-').remove(u' ');
}

QString data(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// From 1 January to 31 December of the working month's year.
template <class F>
QString kwota(F suma)
{
    if (!DataM)
        return QStringLiteral("0");
    const int rok = AktualnyMiesiac.isValid() ? AktualnyMiesiac.year() : QDate::currentDate().year();
    try {
        const qx::db::StatementsMayFail mayFail;
        return QString::number(suma(DataM->EditConnection.Physical(), QDate(rok, 1, 1), QDate(rok, 12, 31)));
    } catch (const qx::db::DbError&) {
        return QStringLiteral("0");
    }
}

} // namespace

int ZapytajOGrupeDeklaracji()
{
    return PokazInformacje(
        QStringLiteral("Decyzja"), QString(), QStringLiteral("Dla jakiego typu deklaracji ma być sporządzony dokument ?"),
        QStringLiteral("Zróżnicowanie może być istotne, ze względu na to, że deklaracje poniżej wymienionych grup "
                       "mogą być wysyłane do różnych urzędów skarbowych."),
        QStringLiteral("Anuluj"), QStringLiteral("&PIT (4AR, 8AR)"), QStringLiteral("&VAT"), QString(), 1);
}

int PobierzPodpisujacegoDeklaracji(int idFirmyLubUdzialowca, int idWzorca)
{
    Tex w(QStringLiteral("SELECT COALESCE(UDZIALOWIECPROGRAMFIRMA, 0) FROM RV_WZORZEC_DEKLARACJI WHERE ID = ?"),
          Params(QVariantList{idWzorca}));
    const int k = w.Eof() ? 0 : w.Field(0).AsInteger();
    Tex q(QStringLiteral("SELECT IDPRACOWNIKA FROM RV_ODPOWIEDZIALNOSC WHERE ZAKRES = 5 AND IDFIRMY = ?"),
          Params(QVariantList{idFirmyLubUdzialowca * k}));
    return q.Eof() ? 0 : q.Field(0).AsInteger();
}

QString PobierzListeNIPUdzialowcowFirmy(const QString& nip)
{
    const QString szukany = QString(nip).remove(u'-');
    QStringList lista{literal(szukany)};
    Tex q(QStringLiteral("SELECT U.NIP FROM RV_UDZIALOWIEC U WHERE U.ID_FIRMY_POWIAZANEJ IN "
                         "(SELECT F.ID_FIRMY FROM FIRMA F "
                         "WHERE REPLACE(REPLACE(F.NIP, '-', ''), ' ', '') = ?) ORDER BY U.ID"),
          Params(QVariantList{szukany}));
    for (; !q.Eof(); q.Next())
        lista << literal(bezKresek(q.Field(0).AsString()));
    return u'(' + lista.join(u',') + u')';
}

void ZapiszHistorieDeklaracji(const QString& nazwaWzorca, const QString& nazwaDeklaracji, int rodzaj,
                              const QString& podatnik, int idUdzialowca, int idDeklaracji)
{
    if (!DataM || !OpcjeProgramu.Monitorowany(30))
        return;
    QString dokument = nazwaWzorca;
    if (!nazwaDeklaracji.isEmpty())
        dokument += QStringLiteral(": ") + nazwaDeklaracji;
    Tex q(QStringLiteral("SELECT MIESIAC_ROK, DATA_DO FROM RV_DEKLARACJA WHERE ID = ?"),
          Params(QVariantList{idDeklaracji}));
    dokument += u' ' + data(q.Field(0).AsDate());
    if (!q.Eof() && !q.Field(1).IsNull())
        dokument += u'-' + data(q.Field(1).AsDate());
    DodajHistorie(*DataM, 30, rodzaj, idDeklaracji, dokument, idUdzialowca, 0, podatnik, nullptr);
}

void ZapiszHistorieDeklaracjiWgId(int idDeklaracji)
{
    Tex q(QStringLiteral("SELECT W.NAZWA, D.NAZWA, D.PODATNIK, D.ID_UDZIALOWCA FROM RV_DEKLARACJA D "
                         "JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA WHERE D.ID = ?"),
          Params(QVariantList{idDeklaracji}));
    ZapiszHistorieDeklaracji(q.Field(0).AsString(), q.Field(1).AsString(), 0, q.Field(2).AsString(),
                             q.Field(3).AsInteger(), idDeklaracji);
}

double ObliczPodatekDeklaracji(int podstawa, int rok)
{
    Tex q(QStringLiteral("SELECT RV_D_ObliczPodatek(?, ?, ?) AS Podatek"),
          Params(QVariantList{podstawa, rok, AktualnyUdzialowiec.Id}));
    return q.FieldByName(QStringLiteral("Podatek")).AsFloat();
}

double ObliczPodatekDeklaracji(const QString& podstawa, const QString& rok)
{
    bool ok = false;
    const int b = podstawa.trimmed().toInt(&ok);
    bool okRok = false;
    const int r = rok.trimmed().toInt(&okRok);
    return ObliczPodatekDeklaracji(ok ? b : 0, okRok ? r : 2011);
}

void PokazBledyFormularza(const QString& tekst)
{
    static const QRegularExpression koniecLinii(QStringLiteral("\r\n|\r|\n"));
    QString komunikat;
    for (const QString& linia : tekst.split(koniecLinii))
        komunikat += OpracujTekstBledu(linia) + u'\n';
    PokazKomunikat(komunikat, QStringLiteral("Informacja"), MB_OK | MB_ICONINFORMATION);
}

QString OpracujTekstBledu(const QString& linia)
{
    if (!linia.contains(QStringLiteral("jest nieprawidłowy")))
        return linia;
    QString t = linia;
    const int znak = t.indexOf(QStringLiteral("\\:"));
    if (znak >= 0)
        t = t.mid(znak + 2);
    t.replace(QStringLiteral("' jest nieprawidłowy. Wartość"), QStringLiteral(": wartość "));
    t = QStringLiteral("Pole ") + t;
    const int ciecie = t.indexOf(QStringLiteral("przy uwzględnieniu jego"));
    if (ciecie >= 0)
        t = t.left(ciecie) + u'.';
    return t;
}

QString PobierzKwoteEwidencji(int idUdzialowca, const QString& kodEwidencji, const QString& dodatkowy)
{
    return kwota([&](qx::db::Connection& c, const QDate& od, const QDate& doDnia) {
        return dodatkowy.isEmpty() ? RV_D_SumaEwidencji(c, idUdzialowca, kodEwidencji, od, doDnia)
                                   : RV_D_SumaEwidencjiExt(c, idUdzialowca, kodEwidencji, od, doDnia, dodatkowy);
    });
}

QString PobierzKwoteEwidencjiPIT_O(int idUdzialowca, const QString& kodEwidencji, const QString& dodatkowy)
{
    return kwota([&](qx::db::Connection& c, const QDate& od, const QDate& doDnia) {
        return RV_D_SumaEwidencjiPIT_O(c, idUdzialowca, kodEwidencji, od, doDnia, dodatkowy.trimmed().toInt());
    });
}

QString WytnijTekstMiedzy(const QString& tekst, const QString& poczatek, const QString& koniec)
{
    const int p = tekst.indexOf(poczatek);
    if (p < 0)
        return {};
    const QString reszta = tekst.mid(p + poczatek.size());
    const int k = reszta.indexOf(koniec);
    return k <= 0 ? QString() : reszta.left(k);
}

void StatusNowejDeklaracjiPapierowej(int& kod, QString& nazwa)
{
    const int opcja = OpcjeProgramu.StatusPapierowych;
    const StatusPapierowej& s = opcja >= 0 && opcja < int(StatusyPapierowe.size()) ? StatusyPapierowe[opcja]
                                                                                   : StatusyPapierowe[0];
    kod = s.Kod;
    nazwa = QString::fromUtf8(s.Nazwa);
}

QString NazwaStatusuDeklaracjiPapierowej(int kod)
{
    for (const StatusPapierowej& s : StatusyPapierowe)
        if (s.Kod == kod)
            return QString::fromUtf8(s.Nazwa);
    return QString::fromUtf8(StatusyPapierowe[0].Nazwa);
}

QString OpisDeklaracji(int idDeklaracji)
{
    Tex q(QStringLiteral("SELECT W.NAZWA_TYPU, D.ID_UDZIALOWCA, D.ID_PRACOWNIKA, D.UDZIALOWIECFIRMA, D.MIESIAC_ROK, "
                         "COALESCE(D.DATA_DO, RV_EndOfMonth(D.MIESIAC_ROK)) AS KONIEC FROM RV_DEKLARACJA D "
                         "LEFT OUTER JOIN RV_WZORZEC_DEKLARACJI W ON W.ID = D.ID_WZORCA WHERE D.ID = ?"),
          Params(QVariantList{idDeklaracji}));
    if (q.Eof())
        return {};
    const QString okres = u'.' + q.Field(0).AsString() + u'.'
                          + q.Field(4).AsDate().toString(QStringLiteral("yyyyMMdd")) + u'-'
                          + q.Field(5).AsDate().toString(QStringLiteral("yyyyMMdd"));
    const int id = q.Field(1).AsInteger();
    if (q.Field(3).AsInteger() == -1) {
        Tex u(QStringLiteral("SELECT NAZWISKO, IMIE_1 FROM RV_UDZIALOWIEC WHERE ID = ?"), Params(QVariantList{id}));
        return u.Field(0).AsString() + u' ' + u.Field(1).AsString() + okres;
    }
    QString pracownik;
    if (const int idPracownika = q.Field(2).AsInteger(); idPracownika != 0) {
        Tex p(QStringLiteral("SELECT NAZWISKO, IMIE_1 FROM PRACOWNIK WHERE ID_PRACOWNIKA = ?"),
              Params(QVariantList{idPracownika}));
        pracownik = p.Field(0).AsString() + u' ' + p.Field(1).AsString() + u'.';
    }
    Tex f(QStringLiteral("SELECT NAZWA FROM FIRMA WHERE ID_FIRMY = ?"), Params(QVariantList{id}));
    return f.Field(0).AsString() + u'.' + pracownik + okres.mid(1);
}

QDate DataPoczatkowa(int typ, int idFirmy, const QDate& data, int idPracownika, int idUdzialowca)
{
    const QDate najwczesniej(2006, 1, 7);
    QDate start = najwczesniej;
    const int klucz = idUdzialowca != 0 ? idUdzialowca : idFirmy;
    Tex ostatnia(QStringLiteral("SELECT D.DATA_DO FROM RV_DEKLARACJA D WHERE D.ID_WZORCA IN "
                                "(SELECT W.ID FROM RV_WZORZEC_DEKLARACJI W WHERE W.TYP = ?) "
                                "AND D.MIESIAC_ROK < ? AND D.WLASCIWA = 1 AND D.ID_PRACOWNIKA = ? "
                                "AND D.ID_UDZIALOWCA = ? ORDER BY D.MIESIAC_ROK DESC"),
                 Params(QVariantList{typ, data, idPracownika, klucz}));
    // A proper declaration without an end lands before the floor below.
    if (!ostatnia.Eof())
        start = ostatnia.Field(0).IsNull() ? QDate(1899, 12, 31) : ostatnia.Field(0).AsDate().addDays(1);
    if (start == najwczesniej) {
        QString sql;
        int id = idFirmy;
        if (idFirmy == 0 || idPracownika != 0) {
            sql = idUdzialowca != 0
                      ? QStringLiteral("SELECT DATA_REJESTRACJI FROM RV_UDZIALOWIEC WHERE ID = ?")
                      : QStringLiteral("SELECT COALESCE(ZATRUDNIENIE_DATA, '2006-01-07') FROM RV_DANE_PRACOWNIKA "
                                       "WHERE ID_PRACOWNIKA = ?");
            id = idUdzialowca != 0 ? idUdzialowca : idPracownika;
        } else {
            sql = QStringLiteral("SELECT RV_DATA_ROZP_DZIAL FROM FIRMA WHERE ID_FIRMY = ?");
        }
        Tex zapasowa(sql, Params(QVariantList{id}));
        if (!zapasowa.Eof())
            start = zapasowa.Field(0).IsNull() ? QDate(1899, 12, 30) : zapasowa.Field(0).AsDate();
    }
    return start < najwczesniej ? najwczesniej : start;
}

} // namespace qx::declarations
