#pragma once

// A scriptable converter object in place of the server: it records every
// call (dispatch id, kind, argument types), answers gets with scripted
// values (else a zero of the asked type), and throws a scripted failure of
// any kind the program tells apart. A factory registered under the
// converter's ProgID makes one per part, in creation order.

#include "obrLib/utility/obrException.h"
#include "outside/tvrs/ConverterError.h"
#include "outside/tvrs/ConverterEvents.h"
#include "platform/com/ClassRegistry.h"
#include "platform/com/ComException.h"
#include "platform/com/Dispatch.h"
#include "recfile/TvrsConverter.h"

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fake {

enum class Failure { None, Ole, Dispatch, ClassLibrary, Utility, UtilityWithDetail, Gpu, Std };

inline const char* FailureName(Failure f)
{
    switch (f) {
    case Failure::None: return "none";
    case Failure::Ole: return "ole";
    case Failure::Dispatch: return "dispatch";
    case Failure::ClassLibrary: return "class library";
    case Failure::Utility: return "utility record";
    case Failure::UtilityWithDetail: return "detailed record";
    case Failure::Gpu: return "gpu";
    case Failure::Std: return "foreign";
    }
    return "?";
}

[[noreturn]] inline void Throw(Failure f)
{
    switch (f) {
    case Failure::Ole: throw com::OleException(com::E_FAIL);
    case Failure::Dispatch: throw com::DispatchException("scripted", com::E_FAIL);
    case Failure::ClassLibrary: throw com::Exception("scripted");
    case Failure::Utility: throw tvrs::ConverterError(tvrs::ErrorKind::Utility, 3, 0, "scripted");
    case Failure::UtilityWithDetail:
        throw tvrs::ConverterError(tvrs::ErrorKind::UtilityWithDetail, 211, 0, "ABCDEF", 31);
    case Failure::Gpu: throw tvrs::ConverterError(tvrs::ErrorKind::Gpu, 221, 0, "scripted");
    case Failure::Std:
    case Failure::None: break;
    }
    throw std::runtime_error("scripted");
}

struct Call {
    com::DISPID dispid;
    com::DispatchFlags kind;
    std::vector<com::VARTYPE> types;
    com::Variant value; // the first argument, as sent
};

class Converter : public com::IDispatch, public tvrs::ConverterEvents {
public:
    std::vector<Call> calls;
    std::map<com::DISPID, com::Variant> answers;  // gets and by-reference outputs
    std::map<com::DISPID, Failure> failures;      // any kind of the dispatch id
    std::map<com::DISPID, std::function<void()>> throwers; // a failure of its own
    std::map<uint32_t, Callback> sinks;
    uint32_t nextCookie = 1;
    int unadvised = 0;

    com::HRESULT Invoke(com::DISPID dispid, com::DispatchFlags kind, std::span<com::Variant> args,
                        com::Variant* result, com::ExcepInfo*) override
    {
        Call call{dispid, kind, {}, args.empty() ? com::Variant() : args[0]};
        for (com::Variant& a : args)
            call.types.push_back(a.Type());
        calls.push_back(call);
        if (const auto t = throwers.find(dispid); t != throwers.end())
            t->second();
        if (const auto f = failures.find(dispid); f != failures.end() && f->second != Failure::None)
            Throw(f->second);
        const auto answer = answers.find(dispid);
        if (kind == com::DISPATCH_PROPERTYGET && result && answer != answers.end())
            *result = answer->second;
        // Methods with a count output (177, 179, 137) get the scripted count.
        if (kind == com::DISPATCH_METHOD && answer != answers.end()) {
            for (com::Variant& a : args) {
                if (com::Variant* target = a.RefTarget(); target && a.Type() == (com::VT_BYREF | answer->second.Type()))
                    *target = answer->second;
            }
        }
        return com::S_OK;
    }

    uint32_t Advise(Callback callback) override
    {
        sinks[nextCookie] = std::move(callback);
        return nextCookie++;
    }
    bool Unadvise(uint32_t cookie) override
    {
        ++unadvised;
        return sinks.erase(cookie) > 0;
    }
    void Fire(int64_t value)
    {
        const auto copy = sinks;
        for (const auto& [cookie, callback] : copy)
            callback(tvrs::ConverterEvent{1, value, nullptr});
    }

    // The calls of one dispatch id and kind.
    std::vector<Call> CallsOf(com::DISPID dispid, com::DispatchFlags kind) const
    {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.dispid == dispid && c.kind == kind)
                found.push_back(c);
        return found;
    }
    bool Put(com::DISPID dispid) const { return !CallsOf(dispid, com::DISPATCH_PROPERTYPUT).empty(); }
};

// A converter that raises no events (advising it fails).
class Mute : public com::IDispatch {
public:
    com::HRESULT Invoke(com::DISPID, com::DispatchFlags, std::span<com::Variant>, com::Variant*,
                        com::ExcepInfo*) override
    {
        return com::S_OK;
    }
};

// Registers the factory for its lifetime; the objects made, in order.
class Server {
public:
    explicit Server(bool mute = false)
        : registration_(Clsid(), CTvrsConverter::kProgId, [this, mute]() -> std::shared_ptr<com::IUnknown> {
              if (mute)
                  return std::make_shared<Mute>();
              auto made = std::make_shared<Converter>();
              for (const auto& script : every_)
                  script(*made);
              // Scripts set up before the object exists apply to it.
              if (made_.size() < pending_.size())
                  for (const auto& script : pending_[made_.size()])
                      script(*made);
              made_.push_back(made);
              return made;
          })
    {
    }

    // Adds a script the index-th object runs when it is made.
    void Script(size_t index, std::function<void(Converter&)> script)
    {
        if (pending_.size() <= index)
            pending_.resize(index + 1);
        pending_[index].push_back(std::move(script));
    }

    // Adds a script every object runs when it is made (before its own).
    void ScriptEvery(std::function<void(Converter&)> script) { every_.push_back(std::move(script)); }

    const std::vector<std::shared_ptr<Converter>>& Made() const { return made_; }
    Converter& operator[](size_t i) const { return *made_.at(i); }

private:
    static const com::CLSID& Clsid()
    {
        static const com::CLSID id = *com::Guid::Parse("{6E0C44C1-5B0B-4E3F-9A87-0C7D4B3A1F11}");
        return id;
    }

    std::vector<std::vector<std::function<void(Converter&)>>> pending_;
    std::vector<std::function<void(Converter&)>> every_;
    std::vector<std::shared_ptr<Converter>> made_;
    com::ClassRegistration registration_;
};

} // namespace fake
