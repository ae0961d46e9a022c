#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace drawing {

class ConvertProgress;
class ConvertWatch;
class WaitAnimation;

// The progress window of an export: the target file, a bar fed every 100 ms from the writer's count,
// and 中止. While it is open the main window is disabled; it is enabled again when the window goes,
// whatever ended the export.
class frmConvertProgress : public QWidget {
    Q_OBJECT
public:
    frmConvertProgress(ConvertProgress& job, const QString& fileName, QWidget* mainWindow,
                       ConvertWatch* watch = nullptr);
    ~frmConvertProgress() override;

    QPushButton* cmdQuit() const { return quit_; }
    QProgressBar* ProgressBar1() const { return bar_; }
    QLabel* lblFileName() const { return fileName_; }
    // One tick of the 100 ms timer.
    void tmrConvert_Timer();
    void cmdQuit_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Unload();

    ConvertProgress& job_;
    QWidget* mainWindow_;
    QTimer tmrConvert_;
    QPushButton* quit_;
    QProgressBar* bar_;
    QLabel* fileName_;
    WaitAnimation* aniConvert_;
    bool unloaded_ = false;
};

}  // namespace drawing
