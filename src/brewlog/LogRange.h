#pragma once

namespace maischtakt {

// The drawn rows S..E-1 of a log of n rows and the zoom and scroll buttons
// that move them. Row 0 is never drawn (it is only the predecessor of row 1
// in the step strips), nor is row n-1, which may be incomplete while the log
// is being written.
class LogRange {
public:
    // Which of the page's zoom and scroll buttons are enabled.
    struct Buttons {
        bool zoomOut = false;    // ZoomOutButton
        bool zoomIn = true;      // ZoomInButton
        bool scrollLeft = true;  // LogScrollLeftButton
        bool scrollRight = true; // LogScrollRightButton
    };

    // Rows within this width are not zoomed in any further.
    static constexpr int kNarrowest = 20;

    // The whole log: S = 1, E = n - 1. The buttons stay as they are.
    void ShowAll(int rowCount);
    // The rows start..end-1, as a range chosen by time.
    void Show(int start, int end);
    // Each returns whether the range must be drawn again.
    bool ZoomIn();
    bool ZoomOut(int rowCount);
    bool ScrollRight(int rowCount);
    bool ScrollLeft(int rowCount);
    // The state of a freshly chosen log file: no scrolling yet.
    void DisableScrolling();

    int Start() const { return start_; }
    int End() const { return end_; }
    int Width() const { return end_ - start_; }
    const Buttons& Enabled() const { return buttons_; }

private:
    int start_ = 1;
    int end_ = 1;
    Buttons buttons_;
};

} // namespace maischtakt
