# Tests of the metafile renderer and the picture decoder. Paths are relative
# to tests/.
pelkora_add_test(metafile_renderer_test
  platform/wmf/DibBuilder.cpp
  platform/wmf/MetafileBuilder.cpp
  platform/wmf/MetafileRendererTest.cpp
)

pelkora_add_test(metafile_fixture_test
  platform/wmf/ImageAgreement.cpp
  platform/wmf/MetafileFixtureTest.cpp
)

pelkora_add_test(picture_decoder_test
  platform/wmf/DibBuilder.cpp
  platform/wmf/PictureDecoderTest.cpp
)
