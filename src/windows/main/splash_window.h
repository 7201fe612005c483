#pragma once
// Fintro: the splash window. While it shows the program's title and a loading bar, its
// first tick opens the data file and its second runs the start-up steps (update site,
// options, language and help files, processors, machine-translation notice); then it
// fades out and the start procedure goes on to the main window.

#include <QDialog>
#include <QString>

class QLabel;
class QListWidget;
class QProgressBar;
class QTimer;

namespace update {
class Inet;
}

namespace frame {
class Frame;
}

namespace core {

class Fintro : public QDialog
{
    Q_OBJECT
public:
    explicit Fintro(QWidget *parent = nullptr);
    ~Fintro() override;

    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *imgFond = nullptr;
    QLabel *imgMirl = nullptr;
    QLabel *imgLogo = nullptr;
    QProgressBar *pgbCharg = nullptr;
    QListWidget *lstPays = nullptr;
    update::Inet *Inet1 = nullptr;
    QTimer *Timer1 = nullptr; // the two start-up ticks
    QTimer *Timer2 = nullptr; // loading bar
    QTimer *Timer3 = nullptr; // fade-out

    bool FirstTick = true;
    bool DataStepDone = false;
    qint16 Zoom = 6;
    qint32 SavedLeft = 0, SavedTop = 0, SavedWidth = 0, SavedHeight = 0;
    qint16 Alpha = 255;

    // The ticks, as the timers run them.
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();

    // The window's opacity, 1 to 255; nothing for 0 or less.
    void SetTrans(qint16 alpha);

    // The name of the step under way.
    QString currentStep() const { return step_; }

    void done(int result) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitTitle();
    void firstTick();
    void secondTick();
    void IntroOpenBase();
    // Runs one statement of the network steps; an error shows the step-error message and
    // the steps go on without the update site.
    void stepStatement(const std::function<void()> &statement);
    void stepError();
    QString fetchForStep(const QString &fileName);
    void versionsStep(QString *answer);
    void languageStep();
    void helpStep();
    void offerBackgrounds();
    // Sizes the window for its zoom level and centres it on the screen.
    void sizeForZoom();

    QString step_;
    bool closed_ = false;
    bool sizing_ = false;
};

} // namespace core
