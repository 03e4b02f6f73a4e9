#include "camera/docs/FcDisplayRecord.h"

camsdk::SarnRecordSettings MakeDisplayRecord(const CFcParams& p)
{
    camsdk::SarnRecordSettings r;
    r.p25 = p.Colour;
    r.p26 = static_cast<int16_t>(p.Width);
    r.p27 = static_cast<int16_t>(p.Height);
    r.p37 = static_cast<uint8_t>(p.Value5);
    const FcImageFormat& f = p.Format;
    r.p28to35 = {static_cast<int32_t>(f.FourCc), f.Quality, f.Value2, f.Value3, f.Value4, f.Value5, f.Value6,
                 p.Value6};
    r.p36 = static_cast<uint8_t>(p.Value7);
    r.p70 = f.Text;
    r.p38to42 = {p.Values1[0], p.Values1[1], p.Values1[2], static_cast<int32_t>(p.Value64A), p.Value8};
    r.p43to45 = {p.Options[8], p.Options[9], p.Options[10]};
    r.p46 = p.Options[11];
    r.p47 = p.Value9;
    for (size_t i = 0; i < r.p54to65.size(); ++i)
        r.p54to65[i] = p.Options[12 + i] != 0;
    r.p66 = p.Options[24] != 0;
    const FcTextRecord& t = p.TextRecord;
    r.p48 = t.Value0 != 0;
    r.p68 = t.Text;
    r.p49 = static_cast<uint8_t>(t.Values[0]);
    r.p50 = t.Values[1];
    r.p51 = t.Values[2];
    r.p69 = t.Values[3];
    r.p52 = t.Values[4];
    r.p53 = t.Values[5];
    r.p71 = static_cast<uint32_t>(p.Value10);
    r.p72 = p.Value64E != 0;
    return r;
}
