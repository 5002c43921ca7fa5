// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/browser/document_history.h"
#include "core/data/data_module.h"
#include "framework/browser/record_steps.h"
#include "framework/grid/browse_model.h"
#include "framework/grid/cell_icon.h"
#include "framework/grid/db_grid.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <array>

namespace qx {

namespace {

// The frame's columns by position, as the view names them.
const std::array<const char*, 9> KolumnyRamki{"NAZWA",           "Dotyczy",       "TypOperacji",
                                               "NrDokumentu",     "DataModyfikacji", "CzasModyfikacji",
                                               "ZapisDoBufora",   "StatusEDeklaracji", "StatusDokumentu"};
const std::array<const char*, 9> PodpisyRamki{"Użytkownik", "Typ obiektu", "Operacja",       "Nr dokum", "Data",
                                              "Godzina",    "Bufor",       "Status e-dekl.", "Status dokumentu"};
constexpr std::array<int, 9> SzerokosciRamki{120, 120, 60, 100, 80, 70, 50, 90, 120};

constexpr int PozycjaNumeru = 3;
constexpr int PozycjaBufora = 6;
constexpr int PozycjaStatusuEDeklaracji = 7;
constexpr int PozycjaStatusu = 8;

RodzajHistorii rodzajHistorii(int typ)
{
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    return kroki ? kroki->Historia : RodzajHistorii::Zwykla;
}

// The condition of one private firm and its parameter; none without one.
QString warunekFirmy(std::optional<int> idFirmy, QVariantMap& p)
{
    if (!idFirmy)
        return {};
    p.insert(QStringLiteral("firma"), *idFirmy);
    return QStringLiteral(" and IDPrivFirmy = :firma");
}

QPixmap rysuj(int indeks)
{
    return MalyObrazek([indeks](QPainter& p) {
        switch (indeks) {
        case 30:   // the buffer: a tray
            p.setPen(QPen(QColor(0x60, 0x40, 0x10), 1.5));
            p.setBrush(QColor(0xf0, 0xc0, 0x60));
            p.drawRect(QRectF(2, 7, 12, 6));
            p.drawLine(QPointF(5, 10), QPointF(11, 10));
            break;
        case 31:   // modification: a pencil
            p.setPen(QPen(QColor(0x20, 0x40, 0xa0), 2.5));
            p.drawLine(QPointF(3, 13), QPointF(13, 3));
            break;
        case 32:   // deletion: a red cross
            p.setPen(QPen(QColor(0xc0, 0x10, 0x10), 2.5));
            p.drawLine(QPointF(4, 4), QPointF(12, 12));
            p.drawLine(QPointF(12, 4), QPointF(4, 12));
            break;
        case 33:   // addition: a green plus
            p.setPen(QPen(QColor(0x10, 0x90, 0x20), 2.5));
            p.drawLine(QPointF(8, 3), QPointF(8, 13));
            p.drawLine(QPointF(3, 8), QPointF(13, 8));
            break;
        case 34:   // declaration status: a seal
            p.setPen(QPen(QColor(0x10, 0x60, 0x10), 1.5));
            p.setBrush(QColor(0x90, 0xd0, 0x90));
            p.drawEllipse(QRectF(3, 3, 10, 10));
            break;
        default:
            break;
        }
    });
}

QLabel* obrazek(int indeks, QWidget* rodzic)
{
    auto* l = new QLabel(rodzic);
    l->setPixmap(ObrazekHistorii(indeks));
    return l;
}

} // namespace

QPixmap ObrazekHistorii(int indeks)
{
    static const std::array<QPixmap, 5> obrazki{rysuj(30), rysuj(31), rysuj(32), rysuj(33), rysuj(34)};
    return indeks >= 30 && indeks <= 34 ? obrazki[std::size_t(indeks - 30)] : QPixmap();
}

QString TekstCzasuHistorii(const QVariant& wartosc, QStringView wzor)
{
    if (wartosc.isNull() || !wartosc.isValid())
        return {};
    QDateTime czas;
    if (wartosc.typeId() == QMetaType::QDateTime) {
        czas = wartosc.toDateTime();
    } else {
        // SQLite keeps the ISO text, with a blank or a "T" before the time.
        QString t = wartosc.toString().trimmed();
        if (t.size() > 10 && t.at(10) == u' ')
            t[10] = u'T';
        czas = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!czas.isValid())
            czas = QDateTime::fromString(t, Qt::ISODate);
        if (!czas.isValid())
            return wartosc.toString();
    }
    return czas.toString(wzor.toString());
}

KomorkaHistorii KomorkaRamkiHistorii(int typ, const QString& kolumna, const QString& tekst)
{
    const QString t = tekst.trimmed();
    if (kolumna.compare(QLatin1String("TypOperacji"), Qt::CaseInsensitive) == 0) {
        if (t == QLatin1String("0"))
            return {QString(), 31};
        if (t == QLatin1String("-1"))
            return {QString(), 32};
        if (t == QLatin1String("1"))
            return {QString(), 33};
        return {tekst, -1};
    }
    if (kolumna.compare(QLatin1String("ZapisDoBufora"), Qt::CaseInsensitive) == 0) {
        if (rodzajHistorii(typ) != RodzajHistorii::ZBuforem)
            return {tekst, -1};
        return t == QLatin1String("-1") ? KomorkaHistorii{QString(), 30} : KomorkaHistorii{QString(), -1};
    }
    if (kolumna.compare(QLatin1String("StatusDokumentu"), Qt::CaseInsensitive) == 0) {
        bool liczba = false;
        long long kod = t.toLongLong(&liczba);
        if (!liczba)
            kod = 0;
        const long long reszta = kod - static_cast<long long>(typ) * 1000;
        if (reszta < 0)
            return {tekst, -1};
        switch (rodzajHistorii(typ)) {
        case RodzajHistorii::Deklaracja:
            // The status code is the type's number times 1000 plus the status.
            return t == QString::number(static_cast<long long>(typ) * 1000) ? KomorkaHistorii{QString(), 34}
                                                                          : KomorkaHistorii{QString(), -1};
        case RodzajHistorii::Ksiegowanie:
            return {reszta == 0 ? QStringLiteral("Niezaksięgowany") : QStringLiteral("Zaksięgowany"), -1};
        default:
            return {tekst, -1};
        }
    }
    return {tekst, -1};
}

TFrHistoriaDokumentu::TFrHistoriaDokumentu(QWidget* owner) : QFrame(owner)
{
    setObjectName(QStringLiteral("FrHistoriaDokumentu"));
    DataSet.SqlSource = QStringLiteral("select ID, NAZWA, Dotyczy, TypOperacji, NrDokumentu, DataModyfikacji, "
                                       "CzasModyfikacji, ZapisDoBufora, StatusEDeklaracji, StatusDokumentu "
                                       "from RV_V_HISTORIA");
    DataSet.SqlMainID = QStringLiteral("ID");
    // Newest first: the change a user looks for is mostly the last one.
    DataSet.SqlOrder = QStringLiteral("DataModyfikacji desc");

    DBGrid = new TQXDBGrid(this);
    DBGrid->setObjectName(QStringLiteral("DBGrid"));
    DBGrid->SetLayoutName(QStringLiteral("FrHistoriaDokumentu"));
    DBGrid->SetDataSet(&DataSet);
    DBGrid->verticalHeader()->setDefaultSectionSize(18);
    DBGrid->horizontalHeader()->setFixedHeight(18);
    if (BrowseModel* m = DBGrid->Model())
        for (std::size_t i = 0; i < KolumnyRamki.size(); ++i)
            m->SetCaption(QString::fromLatin1(KolumnyRamki[i]), QString::fromUtf8(PodpisyRamki[i]));
    DBGrid->OnDrawCell = [this](const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text) {
        DBGridDrawCell(index, painter, rect, text);
    };
    connect(DBGrid, &TQXDBGrid::HaveRows, this, [this] { DBGridHaveRows(); });
    connect(DBGrid, &TQXDBGrid::DontHaveRows, this, [this] { DBGridDontHaveRows(); });

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* legenda = new QVBoxLayout;
    const auto linia = [&](int indeks, const QString& tekst, QLabel*& ikona, QLabel*& etykieta) {
        auto* l = new QHBoxLayout;
        ikona = obrazek(indeks, Panel1);
        etykieta = new QLabel(tekst, Panel1);
        l->addWidget(ikona);
        l->addWidget(etykieta);
        l->addStretch();
        legenda->addLayout(l);
    };
    linia(33, QStringLiteral("Wprowadzenie dokumentu"), IWprowadzenie, LWprowadzenie);
    linia(31, QStringLiteral("Modyfikacja dokumentu"), IModyfikacja, LModyfikacja);
    linia(32, QStringLiteral("Usunięcie dokumentu"), IUsuniecie, LUsuniecie);
    stKomunikatOBraku = new QLabel(
        QStringLiteral("Uwaga: brak pozycji w historii dokumentów może wynikać z usunięcia z niej wpisów starszych niż "
                       "ustawiony przez użytkownika okres ich zapamiętywania (Konfiguracja/Interfejs/Program/Monitoring) "
                       "bądź niewłączenia opcji śledzenia zmian w tym typie dokumentu"),
        Panel1);
    stKomunikatOBraku->setObjectName(QStringLiteral("stKomunikatOBraku"));
    stKomunikatOBraku->setWordWrap(true);
    stKomunikatOBraku->hide();
    auto* dol = new QHBoxLayout(Panel1);
    dol->setContentsMargins(4, 2, 4, 2);
    dol->addLayout(legenda);
    dol->addWidget(stKomunikatOBraku, 1);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(DBGrid, 1);
    uklad->addWidget(Panel1);
}

TFrHistoriaDokumentu::~TFrHistoriaDokumentu() = default;

QString TFrHistoriaDokumentu::KolumnaPozycji(int pozycja)
{
    return pozycja >= 0 && pozycja < int(KolumnyRamki.size()) ? QString::fromLatin1(KolumnyRamki[std::size_t(pozycja)])
                                                              : QString();
}

void TFrHistoriaDokumentu::WczytajHistorie(int idObiektu, int typ, std::optional<int> idFirmy)
{
    if (wczytana_ || !DataM)
        return;
    typ_ = typ;
    QVariantMap p{{QStringLiteral("id"), idObiektu}, {QStringLiteral("typ"), typ}};
    DataSet.SqlMainFilter = QStringLiteral("IDOryginalu = :id and IDTypu = :typ") + warunekFirmy(idFirmy, p);
    DataSet.Parameters = p;
    BrowseModel* m = DBGrid->Model();
    const RodzajHistorii rodzaj = rodzajHistorii(typ);
    const bool deklaracja = rodzaj == RodzajHistorii::Deklaracja;
    m->SetCaption(KolumnaPozycji(PozycjaStatusu), deklaracja ? QStringLiteral("R/A")
                                                              : QString::fromUtf8(PodpisyRamki[PozycjaStatusu]));
    DBGrid->horizontalHeader()->setToolTip(
        deklaracja ? QStringLiteral("R - deklaracja zapisana przy wyłączonym trybie autoobliczania\r\n"
                                    "A - deklaracja zapisana przy włączonym trybie autoobliczania")
                   : QString());
    DBGrid->Init();
    DBGrid->setColumnHidden(0, true);   // the key
    for (std::size_t i = 0; i < SzerokosciRamki.size(); ++i)
        DBGrid->setColumnWidth(KolumnaSiatki(int(i)), SzerokosciRamki[i]);
    for (int pozycja : {PozycjaBufora, PozycjaStatusuEDeklaracji, PozycjaStatusu, PozycjaNumeru})
        DBGrid->setColumnHidden(KolumnaSiatki(pozycja), true);
    QList<int> widoczne;
    if (rodzaj == RodzajHistorii::ZBuforem)
        widoczne = {PozycjaBufora, PozycjaNumeru};
    else if (deklaracja)
        widoczne = {PozycjaStatusuEDeklaracji, PozycjaStatusu, PozycjaNumeru};
    else if (rodzaj == RodzajHistorii::Ksiegowanie)
        widoczne = {PozycjaStatusu, PozycjaNumeru};
    for (int pozycja : widoczne)
        DBGrid->setColumnHidden(KolumnaSiatki(pozycja), false);
    wczytana_ = true;
}

void TFrHistoriaDokumentu::Wyczysc()
{
    DBGrid->Stop();
    stKomunikatOBraku->hide();
    wczytana_ = false;
    typ_ = 0;
}

int TFrHistoriaDokumentu::Wiersze() const
{
    return DBGrid->Active() ? DBGrid->model()->rowCount() : 0;
}

void TFrHistoriaDokumentu::DBGridDrawCell(const QModelIndex& index, QPainter* painter, const QRect& rect, QString& text)
{
    const BrowseModel* m = DBGrid->Model();
    if (!m || index.column() < 0 || index.column() >= m->ColumnNames().size())
        return;
    const QString kolumna = m->ColumnNames().at(index.column());
    if (kolumna.compare(QLatin1String("DataModyfikacji"), Qt::CaseInsensitive) == 0) {
        text = TekstCzasuHistorii(index.data(BrowseModel::ValueRole), u"dd.MM.yyyy");
        return;
    }
    const KomorkaHistorii k = KomorkaRamkiHistorii(typ_, kolumna, text);
    text = k.Tekst;
    if (painter && k.Obrazek >= 0)
        painter->drawPixmap(rect.left() + (rect.width() - 16) / 2, rect.top() + (rect.height() - 16) / 2,
                            ObrazekHistorii(k.Obrazek));
}

void TFrHistoriaDokumentu::DBGridHaveRows()
{
    stKomunikatOBraku->hide();
}

void TFrHistoriaDokumentu::DBGridDontHaveRows()
{
    stKomunikatOBraku->show();
}

TFHistoriaDokumentu::TFHistoriaDokumentu(QWidget* owner)
    : TFFormatka(owner), FrHistoriaDokumentu1(new TFrHistoriaDokumentu(Klient))
{
    setObjectName(QStringLiteral("FHistoriaDokumentu"));
    setWindowTitle(QStringLiteral("Historia dokumentu"));
    Rozciagliwa = true;
    resize(715, 514);
    FrHistoriaDokumentu1->setObjectName(QStringLiteral("FrHistoriaDokumentu1"));
    auto* uklad = new QVBoxLayout(Klient);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(FrHistoriaDokumentu1);
    // A viewer: only "Anuluj" (Esc) closes it.
    BOK->hide();
    QXLZapisz->hide();
}

QString NaglowekHistorii(int idObiektu, int typ, int idFirmy, const QString& prefiks)
{
    QString numer, wlasciciel;
    if (DataM) {
        QVariantMap p{{QStringLiteral("id"), idObiektu}, {QStringLiteral("typ"), typ}};
        const QString warunek =
            warunekFirmy(idFirmy >= 0 ? std::optional<int>(idFirmy) : std::nullopt, p);
        try {
            const qx::db::StatementsMayFail mayFail;
            qx::db::Result r = DataM->BrowseConnection.Execute(
                QStringLiteral("select NrDokumentu, NazwaWlasciciela from RV_V_HISTORIA "
                               "where IDOryginalu = :id")
                    + warunek
                    + QStringLiteral(" and IDTypu = :typ order by DataModyfikacji desc, ID desc limit 1"),
                p);
            if (!r.eof()) {
                numer = r.value(0).toString();
                wlasciciel = r.value(1).toString();
            }
        } catch (...) {
            // The query object's way: a failed look-up reads as no entry.
        }
    }
    QString naglowek = prefiks + u' ' + numer;
    if (!wlasciciel.isEmpty())
        naglowek += QStringLiteral(" (") + wlasciciel + u')';
    return naglowek;
}

void PokazHistorieDokumentu(TQXDBGrid* siatka, int typ, int idFirmy)
{
    if (!siatka)
        return;
    TFHistoriaDokumentu okno;
    siatka->SynchronizeDataSet();
    int id = 0;
    QString prefiks;
    if (siatka->Model() && siatka->Model()->ColumnIndex(QStringLiteral("IDOryginalu")) >= 0) {
        id = siatka->FieldValue(QStringLiteral("IDOryginalu")).toInt();
        prefiks = siatka->FieldValue(QStringLiteral("Dotyczy")).toString();
    } else {
        id = static_cast<int>(siatka->CurrentId().value_or(0));
    }
    const KrokiRekordu* kroki = ZnajdzKrokiTypu(typ);
    const std::optional<int> firma =
        kroki && kroki->HistoriaWFirmie && idFirmy >= 0 ? std::optional<int>(idFirmy) : std::nullopt;
    okno.FrHistoriaDokumentu1->WczytajHistorie(id, typ, firma);
    okno.LName->setText(NaglowekHistorii(id, typ, idFirmy, prefiks));
    okno.LName->adjustSize();
    okno.exec();
    siatka->setFocus();
}

} // namespace qx
