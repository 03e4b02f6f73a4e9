#pragma once

// External-sync, trigger-interface and digital-I/O settings: three words
// separated by exactly one blank. The fields may hold any text; only the
// valid words are written back, otherwise the text form is empty (a setting
// the camera does not offer).

#include <string>

class ThreeWordParam {
public:
    virtual ~ThreeWordParam() = default;

    // Takes the three words of a text with single blanks; any other shape changes nothing.
    void Parse(const std::string& text);
    bool IsValid() const;
    // "%s %s %s" when valid, else empty.
    std::string ToString() const;

protected:
    ThreeWordParam() = default;
    ThreeWordParam(const ThreeWordParam&) = default;
    ThreeWordParam& operator=(const ThreeWordParam&) = default;

    std::string first_;
    std::string second_;
    std::string third_;

private:
    virtual bool FirstValid() const = 0;
    virtual bool ThirdValid() const = 0;
};

class CESTParam final : public ThreeWordParam {
public:
    CESTParam() = default;
    explicit CESTParam(const std::string& text) { Parse(text); }

    const std::string& Mode() const { return first_; }
    const std::string& Polarity1() const { return second_; }
    const std::string& Polarity2() const { return third_; }
    void SetMode(const std::string& v) { first_ = v; }
    void SetPolarity1(const std::string& v) { second_ = v; }
    void SetPolarity2(const std::string& v) { third_ = v; }

private:
    bool FirstValid() const override;
    bool ThirdValid() const override;
};

class CTrigIFParam final : public ThreeWordParam {
public:
    CTrigIFParam() = default;
    explicit CTrigIFParam(const std::string& text) { Parse(text); }

    const std::string& Input() const { return first_; }
    const std::string& Polarity1() const { return second_; }
    const std::string& Polarity2() const { return third_; }
    void SetInput(const std::string& v) { first_ = v; }
    void SetPolarity1(const std::string& v) { second_ = v; }
    void SetPolarity2(const std::string& v) { third_ = v; }

private:
    bool FirstValid() const override;
    bool ThirdValid() const override;
};

class CDIOParam final : public ThreeWordParam {
public:
    CDIOParam() = default;
    explicit CDIOParam(const std::string& text) { Parse(text); }

    const std::string& Polarity1() const { return first_; }
    const std::string& Polarity2() const { return second_; }
    const std::string& Polarity3() const { return third_; }
    void SetPolarity1(const std::string& v) { first_ = v; }
    void SetPolarity2(const std::string& v) { second_ = v; }
    void SetPolarity3(const std::string& v) { third_ = v; }

private:
    bool FirstValid() const override;
    bool ThirdValid() const override;
};
