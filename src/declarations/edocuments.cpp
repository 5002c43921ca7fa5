// SPDX-License-Identifier: GPL-3.0-or-later
#include "declarations/edocuments.h"
#include "core/data/data_module.h"
#include "core/errors/exception.h"
#include "core/session/object_registry.h"
#include "core/session/session_records.h"
#include "core/settings/user_files.h"
#include "framework/browser/record_services.h"
#include "framework/browser/record_steps.h"
#include "platform/db/connection.h"
#include "platform/db/id_set.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qx::declarations {

using qx::db::Params;

namespace {

// The types whose e-documents outlive a firm's delete.
constexpr int TypFirmy = 3;
constexpr int TypKontrahenta = 4;
constexpr int TypPracownika = 45;
constexpr int TypEDeklaracji = 98;

} // namespace

std::optional<TKontekstEDokumentow> PobierzKontekstEDokumentow(int typ, int rodzaj, bool pytaj)
{
    const bInfo* info = ZnajdzBInfo(typ, pytaj);
    if (!info)
        return std::nullopt;
    TKontekstEDokumentow k;
    k.Tabela = NazwaTabeli(*info);
    k.KolumnaID = info->KolumnaID.mid(info->KolumnaID.lastIndexOf(u'.') + 1);
    k.Rodzaj = (rodzaj == 255 || rodzaj == -1) ? int(info->RodzajEDokumentu) : rodzaj;
    return k;
}

qint64 MaksymalnyRozmiarEDokumentu()
{
    const qint64 mb = UserIni.ReadInteger(QStringLiteral("EDokumenty"), QStringLiteral("MaksymalnyRozmiarMB"), 50);
    return (mb > 0 ? mb : 50) * 1024 * 1024;
}

QList<TEDokument> EDokumentyObiektu(qx::db::Connection& c, const TKontekstEDokumentow& k, int idObiektu)
{
    auto r = c.exec(QStringLiteral("SELECT e.ID, e.NAZWA_PLIKU, e.OPIS, e.DATA_DODANIA, u.NAZWA, e.ROZMIAR "
                                   "FROM RV_EDOKUMENT e LEFT JOIN RV_UZYTKOWNIK u ON u.ID = e.ID_UZYTKOWNIKA "
                                   "WHERE e.TABELA = ? AND e.ID_OBIEKTU = ? ORDER BY e.DATA_DODANIA, e.ID"),
                    Params(QVariantList{k.Tabela, idObiektu}));
    QList<TEDokument> lista;
    for (; !r.eof(); r.next()) {
        const QVariant dodano = r.value(3);
        lista.append({r.value(0).toInt(), r.value(1).toString(), r.value(2).toString(),
                      dodano.typeId() == QMetaType::QDateTime ? dodano.toDateTime().toString(u"yyyy-MM-dd hh:mm:ss")
                                                              : dodano.toString().left(19).replace(u'T', u' '),
                      r.value(4).toString(), r.value(5).toLongLong()});
    }
    return lista;
}

int DodajEDokument(qx::db::Connection& c, const TKontekstEDokumentow& k, int idObiektu, const QString& sciezka,
                   const QString& opis)
{
    const QFileInfo info(sciezka);
    if (info.size() > MaksymalnyRozmiarEDokumentu())
        throw Exception(QStringLiteral("Plik ") + QDir::toNativeSeparators(sciezka)
                        + QStringLiteral(" jest większy niż %1 MB i nie może zostać dodany do e-dokumentów.")
                              .arg(MaksymalnyRozmiarEDokumentu() / (1024 * 1024)));
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Błąd otwarcia pliku ") + QDir::toNativeSeparators(sciezka));
    QByteArray tresc = f.readAll();
    // An empty file reads as a null array, which is bound as NULL.
    if (tresc.isNull())
        tresc = QByteArray("");
    if (qint64(tresc.size()) > MaksymalnyRozmiarEDokumentu())
        throw Exception(QStringLiteral("Plik ") + QDir::toNativeSeparators(sciezka)
                        + QStringLiteral(" jest większy niż %1 MB i nie może zostać dodany do e-dokumentów.")
                              .arg(MaksymalnyRozmiarEDokumentu() / (1024 * 1024)));
    auto r = c.exec(QStringLiteral("INSERT INTO RV_EDOKUMENT (RODZAJ_OBIEKTU, TABELA, ID_OBIEKTU, ID_FIRMY, "
                                   "NAZWA_PLIKU, OPIS, DATA_DODANIA, ID_UZYTKOWNIKA, ROZMIAR, TRESC) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
                    Params(QVariantList{k.Rodzaj, k.Tabela, idObiektu, AktualnaFirma.Id, info.fileName(), opis,
                                        QDateTime::currentDateTime().toString(u"yyyy-MM-dd hh:mm:ss"),
                                        AktualnyUzytkownik.Id, qlonglong(tresc.size()), tresc}));
    return r.eof() ? 0 : r.value(0).toInt();
}

QByteArray TrescEDokumentu(qx::db::Connection& c, int id)
{
    auto r = c.exec(QStringLiteral("SELECT TRESC FROM RV_EDOKUMENT WHERE ID = ?"), Params(QVariantList{id}));
    if (r.eof())
        throw Exception(QStringLiteral("Brak e-dokumentu o identyfikatorze %1").arg(id));
    return r.value(0).toByteArray();
}

void UsunEDokument(qx::db::Connection& c, int id)
{
    c.exec(QStringLiteral("DELETE FROM RV_EDOKUMENT WHERE ID = ?"), Params(QVariantList{id}));
}

void UsunEDokumentyObiektow(qx::db::Connection& c, const QString& tabela, const QList<int>& id)
{
    for (int i : id)
        c.exec(QStringLiteral("DELETE FROM RV_EDOKUMENT WHERE TABELA = ? AND ID_OBIEKTU = ?"),
               Params(QVariantList{tabela, i}));
}

void UsunEDokumentyTypu(qx::db::Connection& c, int typ, const QList<qint64>& id)
{
    const auto k = PobierzKontekstEDokumentow(typ, -1, false);
    if (!k || id.isEmpty())
        return;
    c.exec(QStringLiteral("DELETE FROM RV_EDOKUMENT WHERE TABELA = ? AND ID_OBIEKTU IN ")
               + qx::db::ZbiorIdentyfikatorow(c.engine()),
           Params(QVariantList{k->Tabela, qx::db::WartoscZbioru(c.engine(), id)}));
}

void registerEDocumentDeletes()
{
    for (const WierszTypuObiektu& w : TabelaTypowObiektow()) {
        if (w.RodzajEDokumentu < 0 || *w.Tabela == '\0')
            continue;
        const int typ = w.Typ;
        DodajPrzedUsunieciem(typ, [typ](qx::db::Connection& c, const QList<qint64>& id) {
            UsunEDokumentyTypu(c, typ, id);
        });
    }
    // A firm's e-documents go with its data: those of its own card, and
    // those stored in its context, but for the shared cards and the
    // declarations (an owner's too are stored under the last firm entered),
    // which outlive the firm.
    const auto tabela = [](int typ) {
        const auto k = PobierzKontekstEDokumentow(typ, -1, false);
        return k ? k->Tabela : QString();
    };
    const QString firma = tabela(TypFirmy);
    QStringList zostaja{firma};
    for (int typ : {TypKontrahenta, TypPracownika, TypEDeklaracji})
        zostaja << tabela(typ);
    zostaja.removeAll(QString());
    for (QString& t : zostaja)
        t = u'\'' + t + u'\'';
    DodajWarunekDanychFirmy(QStringLiteral("RV_EDOKUMENT"),
                            QStringLiteral("((ID_FIRMY = :firma AND TABELA NOT IN (") + zostaja.join(u',')
                                + QStringLiteral(")) OR (TABELA = '") + firma
                                + QStringLiteral("' AND ID_OBIEKTU = :firma))"));
}

int ImportujPlikDoEDokumentow(int typ, int idObiektu, const QString& sciezka, int rodzaj)
{
    if (!DataM)
        return 0;
    const auto k = PobierzKontekstEDokumentow(typ, rodzaj, true);
    if (!k)
        return 0;
    return DodajEDokument(DataM->EditConnection.Physical(), *k, idObiektu, sciezka,
                          QStringLiteral("Import z ") + sciezka);
}

} // namespace qx::declarations
