#pragma once

// The zoom steps of one pane of a multi-image layout: whole-number factors
// and their reciprocals from 1/16 to 16/1, smallest first, with the step in
// use. A fitted pane (whose ratio is not in the list) steps to the nearest
// list ratio above or below its fit ratio.

#include <vector>

class ZoomVal {
public:
    ZoomVal(int numerator, int denominator) : numerator(numerator), denominator(denominator) {}
    virtual ~ZoomVal() = default;

    double Ratio() const { return static_cast<double>(numerator) / denominator; }

    int numerator;
    int denominator;
};

class Zoom {
public:
    Zoom();
    virtual ~Zoom() = default;

    double GetRatio() const;
    void GetCurrent(int& numerator, int& denominator) const;
    // fitRatio is the pane's fit ratio, 0 when it is not fitted.
    double ZoomIn(int steps, double fitRatio);
    double ZoomOut(int steps, double fitRatio);
    bool IsAtMax() const;
    bool IsAtMin() const;
    void Reset() { current_ = defaultIndex_; }
    int CurrentIndex() const { return current_; }
    int Count() const { return static_cast<int>(ratios_.size()); }

private:
    std::vector<ZoomVal> ratios_;
    int current_ = 0;
    int defaultIndex_ = 0;
};
