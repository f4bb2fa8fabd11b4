# Sources of the metafile renderer, relative to src/.
set(PELKORA_WMF_SOURCES
  platform/wmf/MetafileRenderer.cpp
  platform/wmf/MetafileRenderer.h
)
