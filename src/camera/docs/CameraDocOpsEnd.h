// Ends an inclusion of "camera/docs/CameraDocOps.def": the row macros its
// includer defined are gone again. No include guard: every inclusion of the
// table ends with this one.

#undef CAMDOC_VALUE
#undef CAMDOC_VOID
#undef CAMDOC_AS
#undef CAMDOC_PURE
#undef CAMDOC_PURE_DEFAULT
#undef CAMDOC_BASE
#undef CAMDOC_ERROR
#undef CAMDOC_OUT
#undef CAMDOC_CHOICES
#undef CAMDOC_TEXT
#undef CAMDOC_FRESH_TEXT
#undef CAMDOC_SET_TEXT
