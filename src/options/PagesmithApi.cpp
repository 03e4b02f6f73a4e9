#include "options/PagesmithApi.h"

PagesmithApi LinkedPagesmith()
{
    PagesmithApi api;
    api.Initialize = PGS_Initialize;
    api.Uninitialize = PGS_Uninitialize;
    api.OutputFormatIsSupported = PGS_OutputFormatIsSupported;
    api.OutputLayoutIsSupported = PGS_OutputLayoutIsSupported;
    api.SettingCreate = PGS_SettingCreate;
    api.SettingDelete = PGS_SettingDelete;
    api.SettingSetLayout = PGS_SettingSetLayout;
    api.SettingSetOutputFormat = PGS_SettingSetOutputFormat;
    api.SettingSetMonoOrColor = PGS_SettingSetMonoOrColor;
    api.SettingGridSetVisible = PGS_SettingGridSetVisible;
    api.SettingGridSetColor = PGS_SettingGridSetColor;
    api.SettingGridSetByGridInterval = PGS_SettingGridSetByGridInterval;
    api.SettingGridSetByGridCount = PGS_SettingGridSetByGridCount;
    api.SettingPageSetArrangeMode = PGS_SettingPageSetArrangeMode;
    api.SettingSetMsOfficeTemplateFile = PGS_SettingSetMsOfficeTemplateFile;
    api.SettingSetMsOfficeLockAspectRatio = PGS_SettingSetMsOfficeLockAspectRatio;
    api.SettingSetMsOfficePrintImageFileName = PGS_SettingSetMsOfficePrintImageFileName;
    api.SettingSetResizeCustom = PGS_SettingSetResizeCustom;
    api.SettingSetResize = PGS_SettingSetResize;
    api.SettingSetTestNameVisible = PGS_SettingSetTestNameVisible;
    api.SettingSetDateVisible = PGS_SettingSetDateVisible;
    api.SettingSetTestNoVisible = PGS_SettingSetTestNoVisible;
    api.SettingSetTestTypeVisible = PGS_SettingSetTestTypeVisible;
    api.SettingSetProjectVisible = PGS_SettingSetProjectVisible;
    api.SettingSetCommentVisible = PGS_SettingSetCommentVisible;
    api.SettingSetTestInfoA = PGS_SettingSetTestInfoA;
    api.LayoutCreate = PGS_LayoutCreate;
    api.LayoutWriteImage = PGS_LayoutWriteImage;
    api.LayoutWriteTitleA = PGS_LayoutWriteTitleA;
    api.LayoutSaveFileA = PGS_LayoutSaveFileA;
    api.CloseLayout = PGS_CloseLayout;
    api.BeginExportA = PGS_BeginExportA;
    api.PushLayoutA = PGS_PushLayoutA;
    api.FinishExport = PGS_FinishExport;
    return api;
}
