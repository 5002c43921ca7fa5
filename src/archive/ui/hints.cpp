// SPDX-License-Identifier: GPL-3.0-or-later
#include "archive_ui/hints.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace qx::archive_ui {

QStringList LinieWskazowekArchiwizacji()
{
    // The platform's own hints: the consent box of another system, its 32-bit
    // programs and its special folders have no meaning here.
    static const char* const wskazowki[] = {
        " 1. Przed uruchomieniem wysyłania bazy danych do TARNEL ORTUS należy upewnić się, czy zapora sieciowa "
        "(firewall) nie blokuje połączeń wychodzących z programu QX-PeLtO i w razie potrzeby samodzielnie zezwolić "
        "programowi QX-PeLtO na połączenia z internetem.",
        " 2. W przypadku, kiedy sporządzone archiwum ma być wysłane do serwisu TARNEL ORTUS (celem naprawy, bądź "
        "zdiagnozowania błędu) konieczne jest zaznaczenie opcji \"Dołącz NIP użytkownika\" oraz wypełnienie pola NIP "
        "numerem identyfikacji podatkowej użytkownika programu (nie firmy, w której występuje błąd, albo udziałowca - "
        "ale użytkownika programu, na którego została wykupiona licencja). Program przy wysyłaniu archiwum sprawdza "
        "strukturę nazwy pliku i nie umożliwia wysłania archiwum o nazwie niezgodnej z tą strukturą. Spełnienie "
        "wymagań co do struktury nazwy archiwum zdecydowanie przyspiesza i ułatwia obsługę bazy danych przez Serwis "
        "TARNEL ORTUS i minimalizuje możliwość ewentualnych pomyłek, w przypadku kiedy większość archiwów baz danych "
        "nadesłanych przez użytkowników noszą np. nazwę \"ORTUS.zip\".",
        " 3. Przy sporządzaniu archiwów, jeśli użytkownik chce przechowywać więcej niż jedno archiwum, należy koniecznie "
        "włączyć opcję umieszczania daty i czasu w nazwie archiwum lub zmieniać część stałą nazwy archiwum. W "
        "przeciwnym razie program zawsze będzie przechowywał tylko jedną kopię bazy.",
        " 4. Procedury pod przyciskami z pierwszej zakładki formatki archiwizacji bazy nazwanej \"Na skróty\"  "
        "uruchamiane są zawsze w oparciu o parametry zapisane w bazie. Procedury z następnych zakładek biorą pod uwagę "
        "ustawienia widoczne na formatce konfiguracji w momencie ich uruchamiania.",
        " 5. Archiwa sporządzone poza programem QX-PeLtO - w szczególności w przypadku, kiedy były "
        "przenoszone - mogą nie być poprawnie wyświetlane w historii archiwów.",
        " 6. Konfiguracji archiwizacji i zarządzania archiwami można dokonać uruchamiając asystenta konfiguracji, lub "
        "samodzielnie zmieniając ustawienia w konfiguracji interfejsu programu."};
    QStringList linie;
    for (const char* w : wskazowki)
        linie << QStringLiteral(" ") << QString::fromUtf8(w);
    linie << QStringLiteral(" ");
    return linie;
}

TWskazowkiArchiwizacjiFr::TWskazowkiArchiwizacjiFr(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WskazowkiArchiwizacji"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(QStringLiteral("Wskazówki do konfiguracji i używania archiwizacji"), this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral("background: white; text-decoration: underline"));
    reObjasnienia = new QTextEdit(this);
    reObjasnienia->setObjectName(QStringLiteral("reObjasnienia"));
    reObjasnienia->setReadOnly(true);
    reObjasnienia->setLineWrapMode(QTextEdit::WidgetWidth);
    reObjasnienia->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reObjasnienia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reObjasnienia->setStyleSheet(QStringLiteral("background: white"));
    v->addWidget(Label1);
    v->addWidget(reObjasnienia, 1);
    WypelnijWskazowki();
}

void TWskazowkiArchiwizacjiFr::WypelnijWskazowki()
{
    reObjasnienia->clear();
    reObjasnienia->setPlainText(LinieWskazowekArchiwizacji().join(u'\n'));
}

TfmWskazowkiArchiwizacji::TfmWskazowkiArchiwizacji(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("TfmWskazowkiArchiwizacji"));
    setWindowTitle(QStringLiteral("Wskazówki"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* v = new QVBoxLayout(this);
    Wskazowki = new TWskazowkiArchiwizacjiFr(this);
    v->addWidget(Wskazowki, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    v->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(640, 480);
}

} // namespace qx::archive_ui
