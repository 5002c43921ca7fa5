// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QMdiArea;
class QTextBrowser;
class QToolButton;
class QUrl;

// The information desktop "Pulpit informacyjny": a column of link buttons,
// a narrow toolbar and a browser pane. Local pages (file addresses) are
// shown in the pane; the maker's pages and the gateway's open in the
// desktop's browser, a form POST through a small auto-submitting page in
// the run's private temporary folder. When a page cannot be shown in the
// pane, the installation's local fallback page takes its place. A new
// desktop offers the news page in the pane without starting the browser.
//
// At most one desktop exists (FPanelInformacyjny); it lives in the main
// window's MDI area once UstawObszarPulpitu has named it, otherwise it is a
// window of its own. Closing it, for whatever reason, clears the auto-open
// flag PokazujPulpit for the rest of the run.
namespace qx {

class TFPanelInformacyjny : public QWidget {
public:
    explicit TFPanelInformacyjny(QWidget* parent = nullptr);
    ~TFPanelInformacyjny() override;

    // Shows the address; with post, its query travels as a form POST.
    // Errors (an address that cannot be posted, a page that cannot be
    // written) reach the caller.
    void OtworzStrone(const QString& address, bool post = false);
    void Nawiguj(const QString& address, bool post);

    // The link buttons' handler; the main window calls it with the buttons
    // of the codes "akt", "wpr" and "zbr" from its own menu and toolbar.
    void BitBtn1Click(QToolButton* sender);
    // The same by link code; false for a code the column does not have.
    bool KliknijOdnosnik(const QString& code);

    enum class Wyroznienie { Pogrubienie, Podkreslenie };
    void WyroznijPrzycisk(QToolButton* button, Wyroznienie style);

    // Shows or hides the link column ("<<" when shown, ">>" when hidden).
    void PrzelaczKolumne();
    // Runs the local fallback page (news page while the news link is
    // current, else the offline page).
    void Button1Click();

    bool StronaAktualnosci = false;
    QString OstatniStatus;

    // For the tests and the main window.
    QToolButton* PrzyciskOKodzie(const QString& code) const;
    QToolButton* PrzyciskZamknij() const { return speedButton7_; }
    QToolButton* SpeedButton8() const { return speedButton8_; }
    QToolButton* SpeedButton14() const { return speedButton14_; }
    QFrame* Panel1() const { return panel1_; }
    QCheckBox* CheckBox1() const { return checkBox1_; }
    QTextBrowser* Przegladarka() const { return browser_; }
    const QList<QToolButton*>& PrzyciskiOdnosnikow() const { return linkButtons_; }

    // Closes the desktop (its sub-window too).
    void Zamknij();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void checkBox1Click(bool checked);
    void otworzZewnetrzny(const QUrl& url, bool post, const QString& address);
    void pokazZastepcza(const QString& address);
    void linkWPrzegladarce(const QUrl& url);
    bool obsluzKlawisz(QKeyEvent* key);
    void filtrujWszystkie(QWidget* root);

    QFrame* panel1_ = nullptr;
    QFrame* panel3_ = nullptr;
    QLabel* label1_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QCheckBox* checkBox1_ = nullptr;
    QToolButton* speedButton4_ = nullptr;
    QToolButton* speedButton5_ = nullptr;
    QToolButton* speedButton6_ = nullptr;
    QToolButton* speedButton7_ = nullptr;
    QToolButton* speedButton8_ = nullptr;
    QToolButton* speedButton14_ = nullptr;
    QList<QToolButton*> linkButtons_;
    QString ostatniAdres_;
    bool otwartaWPrzegladarce_ = false;
};

// The one desktop, or nullptr.
extern TFPanelInformacyjny* FPanelInformacyjny;

// The MDI area new desktops open in (the main window's); nullptr: a window
// of their own.
void UstawObszarPulpitu(QMdiArea* area);

// The desktop, created (maximised in the MDI area) when none exists.
TFPanelInformacyjny* UtworzPulpitInformacyjny();
// The menu's "Pulpit informacyjny": creates the desktop when none exists,
// otherwise does nothing.
void PokazPulpitInformacyjny();
// The end of a context switch: creates the desktop when the auto-open flag
// is set and the user has not switched it off (and none exists).
void PokazPulpitPoZmianieKontekstu();
// The main window's desktop links: the desktop (created when needed), then
// its link of that code as if clicked ("akt" news, "wpr" maker's page,
// "zbr" accounting offices).
void OtworzOdnosnikPulpitu(const QString& code);

// The SMS gateway's pages in the desktop: the login page plainly, the
// sign-up page with the firm's data as a form POST. Errors reach the caller.
void OtworzStroneLogowaniaSMS();
void OtworzStroneRejestracjiSMS();

} // namespace qx
