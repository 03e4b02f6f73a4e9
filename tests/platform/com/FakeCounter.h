#pragma once

// A worked example of an outside component's stand-in and its client
// wrapper, as the real ones are built: the object declares its members by
// dispatch id and raises an event through a connection point; the wrapper
// derives from DispatchDriver with one thin member per dispatch id.

#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/com/ConnectionPoint.h"
#include "platform/com/DispatchDriver.h"
#include "platform/com/DispatchObject.h"

#include <cstring>
#include <string>
#include <vector>

namespace fake {

inline const com::CLSID kCounterClsid = *com::Guid::Parse("{6B1C3F0E-2D4A-4E8B-9C71-0A5D3E2F1B44}");
inline const com::IID kCounterEventsIid = *com::Guid::Parse("{0F7E6D5C-4B3A-4291-8877-665544332211}");
inline constexpr const char* kCounterProgId = "Example.Counter";

enum CounterDispid : com::DISPID {
    kAdd = 1,        // method (I4) -> I4: adds, returns the total, fires kTotalChanged
    kTotal = 2,      // get -> I4, put (I4)
    kLabel = 3,      // get -> BSTR, put (BSTR)
    kDivide = 4,     // method (I4) -> R8: total / divisor; reports an exception for 0
    kQuery = 5,      // method (I2, &I4, &BSTR): writes total * the I2, and the label
    kFill = 6,       // method (BLOB, UI1): fills caller memory with a byte
    kTotalText = 7,  // get -> BSTR holding the total as text
};

enum CounterEvent : com::DISPID {
    kTotalChanged = 1,  // (I4 total, BSTR label)
};

class FakeCounter : public com::DispatchObject, public com::IConnectionPointContainer {
public:
    FakeCounter()
    {
        using namespace com;
        AddMember(kAdd, DISPATCH_METHOD, {VT_I4}, [this](std::span<Variant> args, Variant& result) {
            total_ += args[0].I4();
            result = Variant(total_);
            events_.Fire(kTotalChanged, {Variant(total_), Variant(label_)});
        });
        AddMember(kTotal, DISPATCH_PROPERTYGET, {},
                  [this](std::span<Variant>, Variant& result) { result = Variant(total_); });
        AddMember(kTotal, DISPATCH_PROPERTYPUT, {VT_I4},
                  [this](std::span<Variant> args, Variant&) { total_ = args[0].I4(); });
        AddMember(kLabel, DISPATCH_PROPERTYGET, {},
                  [this](std::span<Variant>, Variant& result) { result = Variant(label_); });
        AddMember(kLabel, DISPATCH_PROPERTYPUT, {VT_BSTR},
                  [this](std::span<Variant> args, Variant&) { label_ = args[0].Bstr(); });
        AddMember(kDivide, DISPATCH_METHOD, {VT_I4}, [this](std::span<Variant> args, Variant& result) {
            if (args[0].I4() == 0)
                throw DispatchException("Division by zero.", E_INVALIDARG, kCounterProgId, 11);
            result = Variant(static_cast<double>(total_) / args[0].I4());
        });
        AddMember(kQuery, DISPATCH_METHOD, {VT_I2, VT_BYREF | VT_I4, VT_BYREF | VT_BSTR},
                  [this](std::span<Variant> args, Variant&) {
                      if (Variant* product = args[1].RefTarget())
                          *product = Variant(static_cast<int32_t>(total_ * args[0].I2()));
                      if (Variant* label = args[2].RefTarget())
                          *label = Variant(label_);
                  });
        AddMember(kFill, DISPATCH_METHOD, {VT_BLOB, VT_UI1}, [](std::span<Variant> args, Variant&) {
            const auto memory = args[0].Blob();
            std::memset(memory.data(), args[1].UI1(), memory.size());
        });
        AddMember(kTotalText, DISPATCH_PROPERTYGET, {},
                  [this](std::span<Variant>, Variant& result) { result = Variant(totalText_); });
        AddName("Add", kAdd);
        AddName("Total", kTotal);
        AddName("Label", kLabel);
    }

    com::ConnectionPoint* FindConnectionPoint(const com::IID& iid) override
    {
        return iid == events_.Iid() ? &events_ : nullptr;
    }

    com::ConnectionPoint& Events() { return events_; }
    // What kTotalText answers, so tests can hand back text that is or is not a number.
    void SetTotalText(std::string text) { totalText_ = std::move(text); }

private:
    int32_t total_ = 0;
    std::string label_;
    std::string totalText_ = "0";
    com::ConnectionPoint events_{kCounterEventsIid};
};

class CounterDriver : public com::DispatchDriver {
public:
    int32_t Add(int32_t n) const
    {
        int32_t total = 0;
        InvokeHelper(kAdd, com::DISPATCH_METHOD, com::VT_I4, &total, {com::VTS_I4}, n);
        return total;
    }
    int32_t GetTotal() const
    {
        int32_t total = 0;
        GetProperty(kTotal, com::VT_I4, &total);
        return total;
    }
    void SetTotal(int32_t total) const { SetProperty(kTotal, com::VT_I4, total); }
    std::string GetLabel() const
    {
        std::string label;
        InvokeHelper(kLabel, com::DISPATCH_PROPERTYGET, com::VT_BSTR, &label, {});
        return label;
    }
    void SetLabel(const std::string& label) const
    {
        InvokeHelper(kLabel, com::DISPATCH_PROPERTYPUT, com::VT_EMPTY, nullptr, {com::VTS_BSTR}, label);
    }
    double Divide(int32_t divisor) const
    {
        double quotient = 0.0;
        InvokeHelper(kDivide, com::DISPATCH_METHOD, com::VT_R8, &quotient, {com::VTS_I4}, divisor);
        return quotient;
    }
    void Query(int16_t factor, int32_t* product, std::string* label) const
    {
        InvokeHelper(kQuery, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_I2, com::VTS_PI4, com::VTS_PBSTR},
                     factor, product, label);
    }
    void Fill(std::vector<uint16_t>& table, uint8_t value) const
    {
        InvokeHelper(kFill, com::DISPATCH_METHOD, com::VT_EMPTY, nullptr, {com::VTS_BLOB, com::VTS_UI1}, table, value);
    }
    int32_t GetTotalTextAsNumber() const
    {
        int32_t n = -1;
        GetProperty(kTotalText, com::VT_I4, &n);
        return n;
    }
};

// Registers the example for a test's lifetime.
class CounterRegistration {
public:
    CounterRegistration()
        : registration_(kCounterClsid, kCounterProgId, [] { return std::make_shared<FakeCounter>(); })
    {
    }

private:
    com::ClassRegistration registration_;
};

} // namespace fake
